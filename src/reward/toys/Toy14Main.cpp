/*
 * Checks each drop against the slot with the piece's own number, and sends a miss home. The
 * closing animation runs with the play listeners off, and its end starts the next round.
 */
#include "reward/toys/Toy14Main.h"

#include <algorithm>

namespace reward {

namespace {

constexpr int pieceCount = 3;

} // namespace

Toy14Main::Toy14Main(engine::ClipPtr scene) : DragToy(std::move(scene)) {
    addPieces("click_mc", pieceCount);
    onAddEvent();
}

void Toy14Main::onDrop(const Piece& piece) {
    playClick();
    const engine::Clip& slot = clip("set_mc", piece.number);
    if (!piece.clip->overlaps(slot)) {
        piece.goHome();
        return;
    }
    piece.clip->setPosition(slot.position());
    piece.clip->setInputEnabled(false);
    if (std::ranges::none_of(pieces(), [](const Piece& each) { return each.clip->touchable(); })) {
        onAddEvent(false);
        // `playToEnd` plays from where the clip stands, which after an earlier round is its end.
        clip("npc_mc").gotoAndStop(2);
        watch().playToEnd(clip("npc_mc"), [this] { startAgain(); });
    }
}

void Toy14Main::startAgain() {
    for (const Piece& piece : pieces()) {
        piece.goHome();
        piece.clip->setTouchable(true);
    }
    onAddEvent();
}

} // namespace reward
