#pragma once

#include "engine/display/Clip.h"
#include "services/keys/KeysListData.h"

namespace menus {

// A question with yes_btn and no_btn, which is on screen and has the keys for as long as it exists.
// Either answer may destroy it.
class Confirmation {
public:
    Confirmation(engine::Container& parent, std::string_view symbol, std::string focusList,
                 const engine::Callback& yes, const engine::Callback& no);
    Confirmation(const Confirmation&) = delete;
    Confirmation& operator=(const Confirmation&) = delete;
    ~Confirmation() { _clip->removeFromParent(); }

    void raise() { _clip->raise(); }

private:
    engine::ClipPtr _clip;
    engine::Connections _input;
};

// Lets each item answer a click, and puts them in front of all other focus lists with the first
// one focused, until the connections are dropped.
engine::Connections dialogInput(std::string focusList, std::vector<services::KeyData> items);

} // namespace menus
