#pragma once

#include "engine/display/Stage.h"

#include <string>
#include <vector>

namespace services {

// A focus item.
struct KeyData {
    KeyData(engine::Node& item, std::string group, engine::Callback onEnter)
        : btn(item.shared()), categoryType(std::move(group)), callBackFun(std::move(onEnter)) {}

    // For one handler that serves several items: enter calls it with `callBackArg`.
    template <typename Handler, typename Argument>
    KeyData(engine::Node& item, std::string group, Handler onEnter, Argument callBackArg)
        : KeyData(item, std::move(group),
                  std::bind_front(std::move(onEnter), std::move(callBackArg))) {}

    engine::NodePtr btn;
    // The items of one group stand together, and form a row for the up and down keys.
    std::string categoryType;
    engine::Callback callBackFun;
};

inline constexpr int noFocus = -1;

// A focus list: {"name", initial focus, {{button, "01", [this] { ... }}, ...}}.
struct KeysListData {
    std::string interactiveName;
    int currentIndex = noFocus;
    std::vector<KeyData> list;
    // A custom list has no focus: its callback gets the arrows and enter.
    bool ifCustom = false;
    std::function<void(engine::Key)> customCallBack;
    // The list of a dialog that holds the app paused. It stays in front of the others, outlasts
    // clearAllInteractiveList(), and takes keys even while they are switched off.
    bool modal = false;
};

} // namespace services
