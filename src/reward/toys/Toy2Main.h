#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The fish: a tap makes it do one of five tricks.
class Toy2Main final : public Toy {
public:
    explicit Toy2Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void doTrick();
};

} // namespace reward
