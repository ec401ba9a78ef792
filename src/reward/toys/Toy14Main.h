#pragma once

#include "reward/toys/DragToy.h"

namespace reward {

// The little doctor: three things go to their places on the bear, who then feels better.
class Toy14Main final : public DragToy {
public:
    explicit Toy14Main(engine::ClipPtr scene);

private:
    void onDrop(const Piece& piece) override;
    void startAgain();
};

} // namespace reward
