#pragma once

#include "services/Services.h"

namespace games {

// "45秒", "3分5秒", or from an hour on "大于1小时".
std::string timeText(unsigned seconds);

// Shows the time and the result of the course's three parts, row after row, and then an OK button.
class CourseSummary {
public:
    // `onOk` may destroy the summary.
    CourseSummary(engine::ClipPtr root, unsigned course, unsigned gameTotal, engine::Callback onOk);

    void pause();
    void resume();

private:
    void setRowVisible(std::size_t row, bool visible) const;
    void reveal(std::size_t row);
    void listenForOk();
    void confirm();

    engine::ClipPtr _root;
    engine::Callback _onOk;
    services::PlayThrough _badge;
    engine::Connection _okClick;
    engine::Connection _focusList;
};

} // namespace games
