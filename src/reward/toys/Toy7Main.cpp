/*
 * Sorts ten loose pieces onto two figures. The visible items on a figure are the only record of
 * its progress, so `hasAllItems` reads it from the scene. A finished figure dances at once, and
 * again when tapped.
 */
#include "reward/toys/Toy7Main.h"

namespace reward {

namespace {

constexpr int figureCount = 2;
constexpr int itemCount = 5;
constexpr int finishedFrame = 2;

} // namespace

Toy7Main::Toy7Main(engine::ClipPtr scene) : DragToy(std::move(scene)) {
    for (int figure = 1; figure <= figureCount; ++figure) {
        addPieces(numbered("click_mc", figure) + "_", itemCount);
        for (int number = 1; number <= itemCount; ++number) {
            item(figure, number).hide();
        }
    }
    onAddEvent();
}

void Toy7Main::addPlayListeners() {
    DragToy::addPlayListeners();
    onTapEach("npc_mc", figureCount, [this](int figure) {
        if (clip("npc_mc", figure).frame() == finishedFrame && !watch(figure).underWay()) {
            celebrate(figure);
        }
    });
}

void Toy7Main::onDrop(const Piece& piece) {
    // Pieces 1 to 5 belong to figure 1, and 6 to 10 to figure 2: piece 7 gives 6 / 5 + 1 = 2, and
    // its item is 6 % 5 + 1 = 2.
    const int figure = (piece.number - 1) / itemCount + 1;
    engine::Clip& npc = clip("npc_mc", figure);
    if (piece.clip->overlaps(npc.child("hit_mc"))) {
        piece.clip->hide();
        item(figure, (piece.number - 1) % itemCount + 1).show();
        if (hasAllItems(figure)) {
            npc.gotoAndStop(finishedFrame);
            celebrate(figure);
        }
    }
    // An accepted piece goes home too, but hidden.
    piece.goHome();
}

bool Toy7Main::hasAllItems(int figure) const {
    for (int number = 1; number <= itemCount; ++number) {
        if (!item(figure, number).visible()) {
            return false;
        }
    }
    return true;
}

void Toy7Main::celebrate(int figure) {
    watch(figure).playOnce(clip("npc_mc", figure).clip("mc"));
}

engine::Node& Toy7Main::item(int figure, int number) const {
    return clip("npc_mc", figure).child(numbered("mc", number));
}

} // namespace reward
