#pragma once

#include "reward/toys/DragToy.h"

namespace reward {

// The workshop: six parts go into one of three cars, which then goes for a drive.
class Toy15Main final : public DragToy {
public:
    explicit Toy15Main(engine::ClipPtr scene);

private:
    void onDrop(const Piece& piece) override;
    void drive();

    bool _finished = false; // the car has been put together and has driven off once
};

} // namespace reward
