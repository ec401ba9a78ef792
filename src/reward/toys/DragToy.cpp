/*
 * Turns presses and releases into drags: a press makes one piece the held one, and the next
 * release ends the drag and hands that piece to `onDrop`.
 */
#include "reward/toys/DragToy.h"

#include "engine/display/Stage.h"

namespace reward {

void DragToy::addPieces(std::string_view stem, int count) {
    for (int index = 1; index <= count; ++index) {
        engine::Clip& piece = clip(stem, index);
        _pieces.push_back({piece.shared(), static_cast<int>(_pieces.size()) + 1, piece.position()});
    }
}

void DragToy::addPlayListeners() {
    for (const Piece& piece : _pieces) {
        // The handler keeps the address of a vector element, so all pieces must be added before
        // the listeners are switched on.
        listen(*piece.clip, engine::PointerPhase::Press, [this, &piece] { pickUp(piece); });
    }
    // The stage hears every release, also one over a side band, where the scene has nothing.
    listen(engine::stage(), engine::PointerPhase::Release, [this] { letGo(); });
}

void DragToy::pickUp(const Piece& piece) {
    if (_clickMc) {
        return;
    }
    playClick();
    _clickMc = &piece;
    _drag = piece.clip->startDrag();
    piece.clip->raise();
}

void DragToy::letGo() {
    if (const Piece* piece = std::exchange(_clickMc, nullptr)) {
        _drag = {};
        onDrop(*piece);
    }
}

} // namespace reward
