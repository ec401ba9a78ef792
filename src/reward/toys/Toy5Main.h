#pragma once

#include "reward/toys/Toy.h"

#include <array>

namespace reward {

// The vegetable patch: two moles at a time peep out of seven holes, until the game is stopped.
class Toy5Main final : public Toy {
public:
    explicit Toy5Main(engine::ClipPtr scene);

    void onStopGame() override;

private:
    static constexpr int moleCount = 2;

    void addPlayListeners() override;
    void start();
    void stop();
    void tickle(int hole);
    // Brings a mole out of the last hole of the free list.
    void comeOut(int mole);
    void goDown(int mole);
    // Plays a mole's hole from `label` to its end, and then moves the mole to another.
    void play(int mole, const std::string& label);

    std::vector<int> _outArr{1, 2, 3, 4, 5, 6, 7}; // the holes without a mole
    std::array<int, moleCount> _outNum{};          // the hole of each mole
};

} // namespace reward
