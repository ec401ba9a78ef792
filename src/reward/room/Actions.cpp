/*
 * Holds the fixed tables behind the mascot: the labels and spot heights of each form, and the
 * action that each course unlocks. The strings are frame labels and must match the mascot's file
 * exactly.
 */
#include "reward/room/Actions.h"

namespace reward {

namespace {

constexpr std::array normalActions{"吃东西", "打水枪", "玩球", "打篮球", "影分身",
                                   "吹气球", "自拍",   "吉他", "草裙舞", "手摇铃",
                                   "顶蘑菇", "魔术帽", "举重"};
constexpr std::array superActions{"激光砍", "打沙包", "双截棍", "飞镖", "耍棍", "射箭"};

constexpr Repertoire normalForm{
    .idle = "小栎",
    .transform = "变回小栎",
    .actions = normalActions,
    .openAtStart = 3,
    .reactions = {"点头", "点身体", "点左手", "点右手", "点左脚", "点右脚"},
    .spotY = {520, 490, 490, 605, 605},
};
constexpr Repertoire superForm{
    .idle = "超人",
    .transform = "变身超人",
    .actions = superActions,
    .openAtStart = 1,
    .reactions = {"超人点头", "超人点身体", "超人点左手", "超人点右手", "超人点左脚", "超人点右脚"},
    .spotY = {500, 470, 470, 585, 585},
};

// Indexed by course - 1. Every third entry is a Super number and the others are Normal ones:
// course 1 gives Normal 4, course 3 gives Super 2.
constexpr std::array newToyArr{4, 5, 2, 6, 7, 3, 8, 9, 4, 10, 11, 5, 12, 13, 6};

} // namespace

const Repertoire& repertoire(Form form) {
    return form == Form::Super ? superForm : normalForm;
}

Action actionOfCourse(int course) {
    return {course % 3 == 0 ? Form::Super : Form::Normal,
            newToyArr.at(static_cast<std::size_t>(course - 1))};
}

} // namespace reward
