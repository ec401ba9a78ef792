#pragma once

#include "reward/toys/DragToy.h"

namespace reward {

// The two farmers: each has five things to put on, and dances when it has them all.
class Toy7Main final : public DragToy {
public:
    explicit Toy7Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void onDrop(const Piece& piece) override;
    bool hasAllItems(int figure) const;
    void celebrate(int figure);
    engine::Node& item(int figure, int number) const;
};

} // namespace reward
