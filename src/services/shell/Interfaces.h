#pragma once

#include "engine/display/Clip.h"

namespace services {

// An object that the document class keeps for the whole run and switches to.
class IScene {
public:
    IScene() = default;
    IScene(const IScene&) = delete;
    IScene& operator=(const IScene&) = delete;
    virtual ~IScene() = default;

    // The app is switching away from this scene, whether it asked for that or not, and whatever it
    // is doing. Drop every load under way and all else that could still call back, but leave the
    // picture as it is: the still picture is taken next, and the remove function clears the screen.
    virtual void leaveFun() = 0;
};

// A scene that is paused and resumed by direct call. Either may come twice in a row. What the
// scene plays is held by its pause scope; these add the scene's own rules, such as taps.
class IPausableScene : public IScene {
public:
    virtual void stopFun() {}
    virtual void continueFun() {}
};

// A scene that is paused and resumed by events on the document class, and left by QuitModule().
class IModule : public IScene, public engine::EventSource {
public:
    virtual void initGuideScene() = 0;
};

class IWordLibModule : public IModule {};
class IRewardModule : public IModule {};
class IExaminationModule : public IModule {};

// The game of one course, as the game part drives it.
class IGameModule {
public:
    virtual ~IGameModule() = default;

    // When the game is over it sends ModuleEvent::QUIT_GAME_MODULE on `root`.
    virtual void initGame(const engine::ClipPtr& root) = 0;
    virtual void stopFun() = 0;
    virtual void continueFun() = 0;
    virtual void removeFun() = 0;
    // The result, from 0 to 100.
    virtual unsigned gameCorrectProportion() const = 0;
    // The number of its tasks.
    virtual unsigned totalNum() const = 0;
};

} // namespace services
