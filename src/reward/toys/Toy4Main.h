#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// Mix and match: six buttons turn the heads, bodies and legs of a boy and a girl.
class Toy4Main final : public Toy {
public:
    explicit Toy4Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void turn(engine::Clip& part);
};

} // namespace reward
