#pragma once

#include "support/ShellPlayer.h"

#include <cstdint>
#include <random>
#include <string>

namespace journeys {

// The screens that a monkey's bursts begin on, each reached from the course menu: the menus, the
// three parts of a course, a game's summary and ending, the word library, the word test with its
// choice, game and result, and the reward room with its shelves, a toy, a story and the mascot.
constexpr int screenCount = 20;
void goToScreen(drive::Driver& app, int screen, unsigned course);

// A child let loose: seeded random taps, double taps, drags, keys, typing, back, sleep and wake, in
// bursts that each begin on another screen. After a burst it finds its way to the course menu and
// checks that nothing is left over. The same seed plays the same run.
class Monkey {
public:
    Monkey(drive::Driver& driver, std::uint64_t seed);

    // Plays bursts until so many inputs have been given. Throws, naming the seed, the burst and
    // what was seen, at the first fault.
    void play(long inputs, int burst = 100);

    long inputsGiven() const { return _inputs; }
    int restarts() const { return _restarts; }

private:
    void goToSomeScreen();
    void giveInput();
    engine::Point somewhere();
    engine::Point someTarget();
    void wake();
    // From anywhere, as a patient grown-up would.
    void goHome();
    bool atCourseMenu();
    bool tapFirstOf(std::initializer_list<const char*> names);
    // What a quiet course menu has; noted on the first arrival.
    void noteQuiet();
    void checkQuiet();
    void checkErrors(const std::string& what);
    [[noreturn]] void fail(const std::string& what);

    drive::Driver& _app;
    support::ShellPlayer _shell;
    std::uint64_t _seed;
    std::mt19937_64 _chance;
    bool _trace; // every input on standard error
    long _inputs = 0;
    int _bursts = 0;
    int _restarts = 0;
    bool _asleep = false;
    std::string _lastInput;
    std::vector<std::string> _errors; // and failed loads and writes
    std::vector<std::string> _quietLists;
    std::vector<std::size_t> _quietWatches;
    std::vector<std::string> _quietLayers;
};

} // namespace journeys
