/*
 * Plays each toy to its finale with taps, drags and turns. playToFinale() makes the moves and
 * returns the path of the clip whose stop marks the end, or an empty string where there is none to
 * wait for; play() then does the waiting. The sudoku is read from the clips' frames, solved by
 * backtracking, and entered by tapping.
 */
#include "support/ToyPlayer.h"

#include <fmt/core.h>

#include <stdexcept>

namespace support {

namespace {

// The 16 cells form four rows of four, with blocks of two by two. Cell 6 is in row 1 and column 2,
// and shares its block with cells 2, 3 and 7. The cell is also compared with itself, so it must be
// empty when asked about.
bool clashes(const ToyPlayer::Grid& grid, int cell, int picture) {
    for (int other = 0; other < 16; ++other) {
        const bool sameBlock = other / 8 == cell / 8 && other % 4 / 2 == cell % 4 / 2;
        if (grid.at(other) == picture &&
            (other / 4 == cell / 4 || other % 4 == cell % 4 || sameBlock)) {
            return true;
        }
    }
    return false;
}

// Tries pictures from this cell onwards and goes back when it is stuck. If it fails, the grid is
// as it was before the call.
bool fill(ToyPlayer::Grid& grid, int cell) {
    if (cell == 16) {
        return true;
    }
    if (grid.at(cell) != 0) {
        return fill(grid, cell + 1);
    }
    for (int picture = 1; picture <= 4; ++picture) {
        if (!clashes(grid, cell, picture)) {
            grid.at(cell) = picture;
            if (fill(grid, cell + 1)) {
                return true;
            }
            // Emptied again, or the failed guess would count as a clash for later tries.
            grid.at(cell) = 0;
        }
    }
    return false;
}

} // namespace

engine::Point ToyPlayer::grip(const std::string& path) {
    if (const auto point = _driver->reach(clip(path))) {
        return *point;
    }
    throw std::runtime_error("no finger can reach " + path);
}

void ToyPlayer::drag(const std::string& piece, engine::Point to) {
    const engine::Point from = grip(piece);
    // Keeps the finger's offset from the piece's centre. Gripped at (10, 10) with the centre at
    // (15, 12), a drag to (100, 100) ends at (95, 98), which puts the centre on the target.
    _driver->drag(from, to + from - clip(piece).stageBounds().centre());
    _driver->tick();
}

void ToyPlayer::drag(const std::string& piece, const std::string& target) {
    drag(piece, clip(target).stageBounds().centre());
}

void ToyPlayer::turn(const std::string& hand, double degrees) {
    // A little past the whole degree, on the side from which the toy cuts the fraction off.
    const double past = degrees >= 90 && degrees < 270 ? 0.5 : -0.5;
    // Starts from a point 200 above the pivot and turns it: 210 degrees becomes 210.5, and 30
    // becomes 29.5.
    const engine::Point to = clip(hand).position() +
                             engine::Matrix::rotation(degrees + past).apply(engine::Point{0, -200});
    _driver->down(grip(hand));
    _driver->move(to);
    // This tick lets the toy run once with the finger moved but still down.
    _driver->tick();
    _driver->up(to);
}

// A clip that is not there counts as still. The limit is 300 ticks, well below the usual one.
void ToyPlayer::waitUntilStill(const std::string& path) {
    _shell.waitUntil(
        path + " to stand still", [&] { return !_scene->find(path) || !clip(path).playing(); },
        300);
}

ToyPlayer::Grid ToyPlayer::grid() const {
    Grid grid{};
    for (int cell = 0; cell < 16; ++cell) {
        // Frames repeat every five, and 0 stands for an empty cell: frame 5 gives 0, frame 7 gives
        // picture 2.
        grid.at(cell) = clip(fmt::format("que_mc{}", cell + 1)).frame() % 5;
    }
    return grid;
}

ToyPlayer::Grid ToyPlayer::solution() const {
    Grid solved = grid();
    if (!fill(solved, 0)) {
        throw std::runtime_error("the sudoku has no solution");
    }
    return solved;
}

// The picture has to be chosen before the cell is tapped. Cells count from 0 and their clips from
// 1, so cell 0 is que_mc1.
void ToyPlayer::place(int cell, int picture) {
    tap(fmt::format("click_mc{}", picture));
    tap(fmt::format("que_mc{}", cell + 1));
}

std::string ToyPlayer::playToFinale(int number) {
    switch (number) {
    case 1:
        return growPlant();
    case 2:
        tap("fish_mc");
        return "fish_mc";
    case 3:
    case 6:
    case 11:
        tap("click_mc2");
        return "click_mc2";
    case 4:
        tap("click_girl1");
        return {};
    case 5:
        return tickleMole();
    case 7:
        // This target has no placeholder, so all five pieces go to the same clip; fmt ignores the
        // spare argument.
        dragEach("click_mc1_{}", 5, "npc_mc1");
        return "npc_mc1/mc";
    case 8:
        dressWarmly();
        return {};
    case 9:
        solveSudoku();
        return "win_mc";
    case 10:
        tap("line_btn1");
        tap("click_mc1");
        return "npc_mc/mc";
    case 12:
        drag("mc1", engine::Point{400, 450});
        return {};
    case 13:
        // The bird is also the clip that play() waits for, so it has to be at rest before the hand
        // is turned.
        waitUntilStill("bird_mc");
        turn("hour_mc", 210);
        return "bird_mc";
    case 14:
        dragEach("click_mc{}", 3, "set_mc{}");
        return "npc_mc";
    case 15:
        dragEach("carMc/part{}", 6, "carMc/car_mc/gap{}");
        return "carMc/finish_mc";
    default:
        throw std::out_of_range("there is no such toy");
    }
}

void ToyPlayer::play(int number) {
    const std::string finale = playToFinale(number);
    if (number == 5) { // the moles go on until they are stopped
        _driver->tick(50);
        // The same button that tickleMole() tapped to begin.
        tap("start_btn");
    } else if (!finale.empty()) {
        waitUntilStill(finale);
    }
}

void ToyPlayer::dragEach(const std::string& piece, int count, const std::string& target) {
    for (int number = 1; number <= count; ++number) {
        drag(fmt::format(fmt::runtime(piece), number), fmt::format(fmt::runtime(target), number));
    }
}

std::string ToyPlayer::growPlant() {
    for (const char* button : {"click_btn1", "click_btn2", "click_btn3"}) {
        // Each button waits for the growth before it to finish.
        waitUntilStill("grow_mc");
        tap(button);
        waitUntilStill("get_mc");
    }
    return "grow_mc";
}

std::string ToyPlayer::tickleMole() {
    tap("start_btn");
    _driver->tick(12);
    for (int number = 1; number <= 7; ++number) {
        // A hole that has left frame 1 has a mole. The first such hole is tapped and becomes the
        // finale.
        if (std::string hole = fmt::format("click_mc{}", number); clip(hole).frame() != 1) {
            tap(hole);
            return hole;
        }
    }
    throw std::runtime_error("no mole came out");
}

void ToyPlayer::dressWarmly() {
    for (int layer = 5; layer >= 1; --layer) {
        drag(fmt::format("click_mc{}", layer), "big_mc/hit_mc");
    }
}

void ToyPlayer::solveSudoku() {
    // Both grids are read before the first tap, because placing pictures changes the frames they
    // come from.
    const Grid shown = grid();
    const Grid solved = solution();
    for (int cell = 0; cell < 16; ++cell) {
        if (shown.at(cell) == 0) {
            place(cell, solved.at(cell));
        }
    }
}

} // namespace support
