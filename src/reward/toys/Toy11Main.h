#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// Three people at work: the one who is tapped does one of three jobs, and the others get ready.
class Toy11Main final : public Toy {
public:
    explicit Toy11Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void setToWork(engine::Clip& worker);
};

} // namespace reward
