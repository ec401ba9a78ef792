#pragma once

#include "reward/toys/DragToy.h"

namespace reward {

// The sticker board: every sticker stays wherever it is let go on the board.
class Toy12Main final : public DragToy {
public:
    explicit Toy12Main(engine::ClipPtr scene);

private:
    void onDrop(const Piece& piece) override;
};

} // namespace reward
