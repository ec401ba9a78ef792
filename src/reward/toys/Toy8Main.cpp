/*
 * Dresses a figure in layers, put on by dragging and taken off by tapping either side. `setWorn`
 * keeps the flag, the loose piece and both worn parts in step, so each change must go through it.
 */
#include "reward/toys/Toy8Main.h"

#include <algorithm>

namespace reward {

namespace {

// A layer has a part before the figure and a part behind it.
constexpr std::array sides{"big_mc/mc", "big_mc/back"};

} // namespace

Toy8Main::Toy8Main(engine::ClipPtr scene) : DragToy(std::move(scene)) {
    addPieces("click_mc", layerCount);
    for (const Piece& piece : pieces()) {
        setWorn(piece, false);
    }
    clip("big_mc/hit_mc").setInputEnabled(false);
    onAddEvent();
}

void Toy8Main::addPlayListeners() {
    DragToy::addPlayListeners();
    for (const char* side : sides) {
        onTapEach(side, layerCount, [this](int layer) { takeOff(pieces().at(layer - 1)); });
    }
}

void Toy8Main::onDrop(const Piece& piece) {
    if (piece.clip->overlaps(clip("big_mc/hit_mc")) && onMcDownBool(piece.number)) {
        setWorn(piece, true);
        playClick("$$clickSound");
    } else {
        playClick();
    }
    piece.goHome();
}

void Toy8Main::takeOff(const Piece& piece) {
    if (onMcDownBool(piece.number)) {
        setWorn(piece, false);
    }
    playClick();
}

bool Toy8Main::onMcDownBool(int layer) const {
    // A layer goes on or comes off only while no lower-numbered one is worn: layer 3 checks flags
    // 0 and 1, and layer 1 checks none, so it is always free.
    return std::none_of(_arr.begin(), _arr.begin() + layer - 1, std::identity{});
}

void Toy8Main::setWorn(const Piece& piece, bool worn) {
    _arr.at(piece.number - 1) = worn;
    piece.clip->setVisible(!worn);
    for (const char* side : sides) {
        clip(side, piece.number).setVisible(worn);
    }
}

} // namespace reward
