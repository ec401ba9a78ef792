#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The garden: water, sunshine and plant food each bring one of three seeds a stage further.
class Toy1Main final : public Toy {
public:
    explicit Toy1Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void tend(int button);
    void grow();
    std::string stageLabel() const;
    // The fully grown plant's own animation, or null before that.
    engine::Clip* blossom() const;

    int _growNum;       // which plant
    int _growUpNum = 0; // the stage that it has reached or is growing to
};

} // namespace reward
