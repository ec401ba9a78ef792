#include "reward/toys/Toy12Main.h"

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

// No sticker may hide the only way out.
void Toy12Main::onDrop(const Piece& piece) {
    if (engine::Clip& back = clip("back_btn"); piece.clip->overlaps(back)) {
        back.raise();
    }
}

} // namespace reward
