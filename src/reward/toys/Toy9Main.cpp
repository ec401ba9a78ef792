/*
 * Runs a 4 x 4 grid puzzle whose board lives only in the frames of the cell clips. A tap on a
 * picture sets _chosen, a tap on a cell writes that number as its frame, and solved() then reads
 * the frames back against the solution. The puzzle is drawn once, in the constructor, so replay
 * lays out the same one again.
 */
#include "reward/toys/Toy9Main.h"

#include "services/filters/FiltersMain.h"

#include <array>

namespace reward {

namespace {

constexpr int pictureCount = 4;
constexpr int cellCount = 16;
// A cell shows the child's picture n on frame n, and a given picture n on frame n + empty.
constexpr int empty = 5;

// One digit a cell, row by row.
struct Puzzle {
    std::string_view givens;
    std::string_view solution;
};

// A given must agree with the solution at its cell, since place() refuses to change it: the first
// puzzle has 3 in cell 5 of both strings.
constexpr std::array<Puzzle, 8> puzzles{{
    {"5555355555455235", "2413312413424231"},
    {"5455555415555535", "2413312413424231"},
    {"2555355255555545", "2134341243211243"},
    {"5515555553525255", "2413312413424231"},
    {"5455555555355254", "1423234141323214"},
    {"5551542555553555", "2341142341323214"},
    {"5535255555553455", "4132231412433421"},
    {"5453515555455555", "2413312413424231"},
}};

int valueOf(std::string_view digits, int cell) {
    return digits.at(cell - 1) - '0';
}

} // namespace

Toy9Main::Toy9Main(engine::ClipPtr scene)
    : Toy(std::move(scene)), _randomNum(drawNumber(puzzles.size())) {
    for (int picture = 1; picture <= pictureCount; ++picture) {
        clip("click_mc", picture).gotoAndStop(picture);
    }
    setUp();
    onAddEvent();
}

void Toy9Main::addPlayListeners() {
    onTapEach("que_mc", cellCount, [this](int cell) { place(cell); });
    onTapEach("click_mc", pictureCount, [this](int picture) { choose(picture); });
    onTap(clip("replay_btn"), [this] { setUp(); });
}

void Toy9Main::setUp() {
    for (int cell = 1; cell <= cellCount; ++cell) {
        const int given = valueOf(puzzles.at(_randomNum - 1).givens, cell);
        // A given 3 goes to frame 8, above empty, which is what locks it against taps.
        clip("que_mc", cell).gotoAndStop(given == empty ? empty : given + empty);
    }
    choose(0);
}

void Toy9Main::choose(int picture) {
    // The old glow must go before _chosen changes, as nothing else records which picture wears it.
    if (_chosen != 0) {
        clip("click_mc", _chosen).setFilters({});
    }
    _chosen = picture;
    if (_chosen != 0) {
        services::FiltersMain::toFilterGlede(clip("click_mc", _chosen), 0xFF0000, 1, 12, 12, 4, 4);
    }
}

void Toy9Main::place(int cell) {
    engine::Clip& tapped = clip("que_mc", cell);
    if (_chosen == 0 || tapped.frame() > empty) {
        return;
    }
    playClick();
    tapped.gotoAndStop(_chosen);
    if (solved()) {
        clip("win_mc").gotoAndStop(2);
        watch().playToEnd(clip("win_mc"));
    }
}

// Frames 8 and 3 both give 3. An empty cell gives 5, which no solution holds, so an unfinished
// grid never counts as solved.
int Toy9Main::getNum(int cell) const {
    const int frame = clip("que_mc", cell).frame();
    return frame > empty ? frame - empty : frame;
}

bool Toy9Main::solved() const {
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (getNum(cell) != valueOf(puzzles.at(_randomNum - 1).solution, cell)) {
            return false;
        }
    }
    return true;
}

} // namespace reward
