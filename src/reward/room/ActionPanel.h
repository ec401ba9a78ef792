#pragma once

#include "engine/display/Clip.h"
#include "reward/ToyRoomRecord.h"
#include "reward/room/Actions.h"

namespace reward {

// The sliding panel with one form's actions, which are counted from 1.
class ActionPanel {
public:
    // Takes the panel's place as its home, hides its badges and greys what is not earned.
    ActionPanel(engine::Clip& clip, Form form, const Earned& earned);

    int size() const { return static_cast<int>(_open.size()); }
    bool isOpen(int number) const { return _open.at(static_cast<std::size_t>(number - 1)); }
    engine::Clip& control(int number) const;
    engine::Node& badge(int number) const;

    engine::Clip& clip() const { return *_clip; }
    bool shown() const { return _clip->x() == 0; }
    void putAway() { _clip->setX(_setX); }

private:
    engine::ClipPtr _clip;
    double _setX;
    std::vector<bool> _open;
};

} // namespace reward
