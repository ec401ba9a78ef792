#pragma once

#include "services/Services.h"

namespace games::course3 {

class Game_3_Handler;

inline constexpr unsigned courseNumber = 3;

// What the card game and the quiz share: at any moment each either takes input or waits for one
// thing, and a pause suspends whichever it is.
class SubGame {
public:
    SubGame(engine::Clip& scene, Game_3_Handler& parent)
        : _sceneMc(scene.shared()), _parentClass(parent) {}
    SubGame(const SubGame&) = delete;
    SubGame& operator=(const SubGame&) = delete;
    virtual ~SubGame() = default;

    virtual void initGameScene() = 0;
    // Input only: what plays is held by the pause scope.
    virtual void stopFun();
    virtual void continueFun();
    // For good: input and the watch end.
    void leave();

protected:
    // Fills _input with the listeners and the focus list.
    virtual void listen() = 0;
    void inputOn();
    void inputOff();

    // Asks `done` once a frame, and calls `then` when it holds.
    void waitFor(std::function<bool()> done, engine::Callback then);
    // The same while `clip` plays, which then stops.
    void playUntil(engine::Clip& clip, std::function<bool()> done, engine::Callback then);
    void afterVoice(engine::Callback then);

    // The child "<prefix>_<number>_mc".
    engine::Clip& numbered(std::string_view prefix, int number) const;

    engine::ClipPtr _sceneMc;
    Game_3_Handler& _parentClass;
    engine::Connections _input;

private:
    void watch();

    bool _takesInput = false;
    engine::Clip* _playing = nullptr;
    std::function<bool()> _done;
    engine::Callback _then;
    engine::Connection _watch;
};

} // namespace games::course3
