#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The playground party: three buttons string a garland, and four make the girl play.
class Toy10Main final : public Toy {
public:
    explicit Toy10Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void showLine(int line);
    void act(int action);
};

} // namespace reward
