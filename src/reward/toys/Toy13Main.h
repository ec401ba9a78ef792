#pragma once

#include "reward/toys/Toy.h"

namespace reward {

// The cuckoo clock: the bird comes out when a hand is let go at a full hour.
class Toy13Main final : public Toy {
public:
    explicit Toy13Main(engine::ClipPtr scene);

private:
    void addPlayListeners() override;
    void takeHourHand();
    void takeMinuteHand();
    void turnHand();
    void letGo();
    bool showsFullHour() const;
    void callBird();

    engine::Clip* _rotationMc = nullptr; // the hand being turned
    engine::Connection _turning;
};

} // namespace reward
