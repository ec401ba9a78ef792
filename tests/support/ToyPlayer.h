#pragma once

#include "support/ShellPlayer.h"

#include <array>

namespace support {

// Plays an open toy by touch. Paths are those inside the toy's scene.
class ToyPlayer {
public:
    using Grid = std::array<int, 16>; // the sudoku's pictures row by row, with 0 for an empty cell

    ToyPlayer(drive::Driver& driver, engine::ClipPtr scene)
        : _driver(&driver), _shell(driver), _scene(std::move(scene)) {}

    engine::Clip& scene() const { return *_scene; }
    engine::Clip& clip(const std::string& path) const { return _scene->clip(path); }
    void tap(const std::string& path) { _driver->tap(clip(path)); }
    // Where a finger can take hold of it. Throws if it is covered or hidden.
    engine::Point grip(const std::string& path);
    // These bring the middle of a piece to a point, or to the middle of a target.
    void drag(const std::string& piece, engine::Point to);
    void drag(const std::string& piece, const std::string& target);
    // Turns a hand of the clock to so many degrees after twelve, and lets go.
    void turn(const std::string& hand, double degrees);
    void waitUntilStill(const std::string& path);

    Grid grid() const;
    // Works the sudoku out from what the board shows.
    Grid solution() const;
    void place(int cell, int picture);

    // Plays toy 1 to 15 until its last animation has just begun, and answers the path of the clip
    // that plays it. The toys that have none (4, 8 and 12) answer an empty path.
    std::string playToFinale(int number);
    // The same, and sees the animation out.
    void play(int number);

private:
    void dragEach(const std::string& piece, int count, const std::string& target);
    std::string growPlant();
    std::string tickleMole();
    void dressWarmly();
    void solveSudoku();

    drive::Driver* _driver;
    ShellPlayer _shell;
    engine::ClipPtr _scene;
};

} // namespace support
