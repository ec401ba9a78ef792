#include "reward/toys/Toy12Main.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace reward {

namespace {

constexpr int landStickerCount = 19;
constexpr int skyStickerCount = 4;

} // namespace

Toy12Main::Toy12Main(engine::ClipPtr scene) : DragToy(std::move(scene)) {
    addPieces("mc", landStickerCount);
    addPieces("upmc", skyStickerCount);
    onAddEvent();
}

// A sticker let go beyond the board, where none can be seen or taken again, stops at its edge. No
// sticker may hide the only way out.
void Toy12Main::onDrop(const Piece& piece) {
    const engine::Rect board = engine::stage().area();
    const engine::Point middle = piece.clip->stageBounds().centre();
    const engine::Point kept{std::clamp(middle.x, board.x, board.right()),
                             std::clamp(middle.y, board.y, board.bottom())};
    if (kept != middle) {
        const engine::Container& parent = *piece.clip->parent();
        piece.clip->setPosition(
            parent.fromStage(parent.toStage(piece.clip->position()) + (kept - middle)));
    }
    if (engine::Clip& back = clip("back_btn"); piece.clip->overlaps(back)) {
        back.raise();
    }
}

} // namespace reward
