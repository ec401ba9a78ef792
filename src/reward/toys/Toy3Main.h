#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The choir: each of seven birds sings its note of the scale when it is tapped.
class Toy3Main final : public Toy {
public:
    explicit Toy3Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
};

} // namespace reward
