#pragma once

#include "support/ShellPlayer.h"

namespace support {

struct PlayStyle {
    bool byKeys = false;
    bool withMistakes = false; // gives some wrong answers before the right ones
};

// Plays a course's game as a child would. It never waits, so a test can do things between moves.
class GamePlayer : protected ShellPlayer {
public:
    static std::unique_ptr<GamePlayer> forCourse(unsigned course, drive::Driver& driver,
                                                 PlayStyle style = {});

    GamePlayer(drive::Driver& driver, PlayStyle style)
        : ShellPlayer(driver), _app(driver), _style(style) {}
    virtual ~GamePlayer() = default;

    // Makes the move that is due on this tick, if one is.
    virtual void move() = 0;
    bool atSummary() { return _app.shown("picbook_time_txt"); }

    // From anywhere in the game part. `eachTick` runs before every move.
    void playToSummary(const engine::Callback& eachTick = {});
    // Confirms the summary, and watches the course's ending until the course menu shows.
    void finishCourse();

protected:
    // Taps it, or moves the focus to it and presses enter.
    void operate(const std::string& path);

    drive::Driver& _app;
    PlayStyle _style;
};

} // namespace support
