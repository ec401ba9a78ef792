#pragma once

#include <string_view>

namespace games::course1 {

inline constexpr std::string_view tipButton = "tip_mc";
inline constexpr std::string_view replayButton = "replaySound_mc";

// An arrow takes the focus to `item` if that is visible, or else to `otherwise`, if that is named.
struct Move {
    std::string_view item;
    std::string_view otherwise;
};

// A move that is made whether its item is visible or not.
constexpr Move always(std::string_view item) {
    return {{}, item};
}

// Where the four arrows lead from one item of a board.
struct KeyRow {
    std::string_view from;
    Move left, up, right, down;
};

// These are the same on both boards.
inline constexpr KeyRow tipRow{tipButton, {}, {}, {}, {"click_mc1", "click_mc2"}};
inline constexpr KeyRow replayRow{
    replayButton, {}, {"click_mc3", "click_mc1"}, {"click_mc3", "click_mc1"}, {}};

} // namespace games::course1
