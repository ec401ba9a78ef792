#pragma once

#include "services/keys/KeysListData.h"

#include <optional>

namespace lessons {

// The classroom's focus lists: that of its stage, and above it that of the open term panel.
class ClassroomKeys {
public:
    using Items = std::vector<services::KeyData>;

    // Makes the frame buttons and `items` the only list. The focus starts on its last item, unless
    // `focus` names one of `items`.
    void show(std::string name, Items items, std::optional<int> focus = {});
    void showFrameButtons() { show("_frameBtnClassroom", {}); }

    void showPanel(Items items);
    void dropPanel() { _panel = {}; }
    void clear();

private:
    engine::Connection _stage;
    engine::Connection _panel;
};

} // namespace lessons
