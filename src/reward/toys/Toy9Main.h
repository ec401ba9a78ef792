#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The car park: a 4 x 4 sudoku of four vehicles. The child chooses a picture, then taps cells.
class Toy9Main final : public Toy {
public:
    explicit Toy9Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void setUp();
    void choose(int picture);
    void place(int cell);
    // The picture in the cell, 1 to 4, or `empty`.
    int getNum(int cell) const;
    bool solved() const;

    int _randomNum;  // which puzzle
    int _chosen = 0; // the picture to place, or 0 for none
};

} // namespace reward
