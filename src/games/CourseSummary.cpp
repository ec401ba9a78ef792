/*
 * Fills all three rows at construction but keeps them hidden, then reveals them in a chain: the
 * end of each row's badge animation starts the next row. After the last row the OK button appears
 * and can be answered by click or through the key list. Both ways lead to confirm().
 */
#include "games/CourseSummary.h"

#include <fmt/core.h>

namespace games {

using namespace services;

namespace {

// The first part of the instance names of each row, in the order of the statistics table.
constexpr std::array<std::string_view, 3> rows{"picbook", "learn", "game"};

std::string nameOf(std::size_t row, std::string_view item) {
    return fmt::format("{}_{}", rows.at(row), item);
}

} // namespace

// 59 gives seconds alone, 60 gives "1分0秒", and 3600 is the first value that gives the fixed text.
std::string timeText(unsigned seconds) {
    const unsigned minutes = seconds / 60;
    if (minutes >= 60) {
        return "大于1小时";
    }
    return minutes == 0 ? fmt::format("{}秒", seconds)
                        : fmt::format("{}分{}秒", minutes, seconds % 60);
}

CourseSummary::CourseSummary(engine::ClipPtr root, unsigned course, unsigned gameTotal,
                             engine::Callback onOk)
    : _root(std::move(root)), _onOk(std::move(onOk)) {
    // `course` counts from 1: it is lowered by one for the table here, but used as it is for the
    // frame number below.
    const std::array<std::size_t, rows.size()> counts{
        DataStringType::picbook_coursePicTotalArr.at(course - 1).size(),
        DataStringType::WORDS_PER_COURSE, gameTotal};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto& figures = mainClass().get_arr_statistics().at(row);
        _root->clip(nameOf(row, "mc")).gotoAndStop(static_cast<int>(course));
        _root->text(nameOf(row, "time_txt")).setText(timeText(figures[secondsColumn]));
        _root->text(nameOf(row, "num_txt")).setText(std::to_string(counts.at(row)));
        _root->text(nameOf(row, "schedule_txt")).setText(std::to_string(figures[percentColumn]));
        // Frame 1 is the badge at rest; reveal() plays it from frame 2.
        _root->clip(fmt::format("get_{}_mc", row + 1)).gotoAndStop(1);
        setRowVisible(row, false);
    }
    _root->child("ok_btn").hide();
    reveal(0);
}

void CourseSummary::pause() {
    _okClick = {};
}

void CourseSummary::resume() {
    // A pause can come before the button is shown, and then there is no click to listen for yet.
    if (_root->child("ok_btn").visible()) {
        listenForOk();
    }
}

void CourseSummary::setRowVisible(std::size_t row, bool visible) const {
    for (const std::string_view item : {"mc", "time_txt", "num_txt", "schedule_txt"}) {
        _root->child(nameOf(row, item)).setVisible(visible);
    }
}

void CourseSummary::reveal(std::size_t row) {
    // Rows 0 to 2 are revealed in turn, and the call with 3 ends the chain.
    if (row == rows.size()) {
        engine::Node& ok = _root->child("ok_btn");
        ok.show();
        listenForOk();
        _focusList = keys().hold({"gameEndKey", 0, {{ok, "01", [this] { confirm(); }}}});
        return;
    }
    setRowVisible(row, true);
    engine::Clip& badge = _root->clip(fmt::format("get_{}_mc", row + 1));
    badge.gotoAndPlay(2);
    _badge.start(badge, [this, row] { reveal(row + 1); });
}

void CourseSummary::listenForOk() {
    _okClick = _root->child("ok_btn").onClick([this] { confirm(); });
}

void CourseSummary::confirm() {
    keys().clearAllInteractiveList();
    accessor().clickSoundHandler();
    // Dropped before the callback, which comes last because it may destroy this object.
    _okClick = {};
    callIfSet(_onOk);
}

} // namespace games
