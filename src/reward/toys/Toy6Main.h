#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The band: each of eleven animals plays its instrument when it is tapped.
class Toy6Main final : public Toy {
public:
    explicit Toy6Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
};

} // namespace reward
