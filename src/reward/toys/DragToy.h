#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// A toy whose pieces are dragged, one at a time. Its play listeners are a press on each piece and
// a release anywhere in the window.
class DragToy : public Toy {
protected:
    struct Piece {
        engine::ClipPtr clip;
        int number = 0;     // which target is its own
        engine::Point home; // where it stood at the start

        void goHome() const { clip->setPosition(home); }
    };

    using Toy::Toy;

    // Adds the clips `stem`1 to `stem``count`, numbered on from the pieces before them.
    void addPieces(std::string_view stem, int count);
    const std::vector<Piece>& pieces() const { return _pieces; }
    void addPlayListeners() override;
    // The piece has been let go, and lies where that happened.
    virtual void onDrop(const Piece& piece) = 0;

private:
    void pickUp(const Piece& piece);
    void letGo();

    std::vector<Piece> _pieces;
    const Piece* _clickMc = nullptr;
    engine::Connection _drag;
};

} // namespace reward
