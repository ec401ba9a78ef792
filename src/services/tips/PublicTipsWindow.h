#pragma once

#include "services/tips/CustomBtn.h"

namespace services {

// One message with its OK button: in the middle of the area if it is black, else at the top left.
class PublicTipsWindow : public engine::Container {
public:
    PublicTipsWindow(const engine::Rect& area, std::string text, engine::Callback removeFun,
                     std::uint32_t colour = 0);

    // Shows on the button how many windows wait behind this one.
    void nextTipsNums(std::size_t count);

private:
    std::shared_ptr<CustomBtn> _ok_btn = std::make_shared<CustomBtn>("default label");
    engine::Connection _okPress;
};

} // namespace services
