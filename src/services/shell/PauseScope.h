#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Tween.h"
#include "engine/display/Container.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace services {

// Everything that a screen plays, paused and resumed as one: its voice lanes, tick watches,
// frame-counted timers, tweens and playing clips. What is started while a scope is current joins
// it. `pause` holds all of it where it stands, `resume` goes on from there, and a second pause or
// resume changes nothing. Dropping the scope ends what it holds, without callbacks.
class PauseScope {
public:
    struct Hooks {
        engine::Callback hold;    // the scope pauses
        engine::Callback release; // it resumes
        engine::Callback end;     // it is dropped
    };

    struct State;

    // The scope that what starts now joins: the one of the innermost `Making`, or none.
    static PauseScope* current();

    // Makes `scope` current for its lifetime (none for null), then gives the last one back.
    class [[nodiscard]] Making {
    public:
        explicit Making(PauseScope* scope);
        ~Making();
        Making(const Making&) = delete;
        Making& operator=(const Making&) = delete;

    private:
        PauseScope* _previous;
    };

    // How a player, timer or watch belongs to a scope. It takes the current one at each `attach`,
    // unless it has been pinned to one.
    class Link {
    public:
        Link() = default;
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;

        // From now on `attach` takes `scope`, or none for null.
        void pin(PauseScope* scope);
        void attach();
        // Attaches, and calls `hooks` as the scope pauses, resumes and is dropped. Joining a
        // paused scope holds at once. It replaces the hooks given before.
        void join(Hooks hooks);
        void leave() { _member = {}; }

        // The scope is paused, or has been dropped.
        bool held() const;
        // A tick handler that does not run while the scope is paused, nor once it is dropped.
        engine::Connection onTick(engine::Callback handler) const;

    private:
        friend class PauseScope;
        struct Target {
            std::weak_ptr<State> scope;
            bool scoped = false;
        };
        static Target targetOf(PauseScope* scope);

        std::optional<Target> _pinned;
        Target _target;
        std::shared_ptr<Hooks> _member;
    };

    PauseScope();
    ~PauseScope();
    PauseScope(const PauseScope&) = delete;
    PauseScope& operator=(const PauseScope&) = delete;

    void pause();
    void resume();
    bool paused() const;

    // Every clip that plays under these containers is held with the scope, also one that starts
    // to play while it is paused; resuming plays those that still stand where they were held. An
    // empty function lets go of the clips, which stay where they are.
    void holdClipsUnder(std::function<std::vector<engine::Container*>()> roots);

    // Leaves this node and all under it playing through the scope's pauses.
    void letPlay(const engine::Node& node);

private:
    std::shared_ptr<State> _state;
};

// A tick handler of the current scope (see `PauseScope::Link::onTick`).
engine::Connection onTick(engine::Callback handler);

// A tween of the current scope, which pauses and resumes with it. Dropping it ends the tween.
class ScopedTween {
public:
    ScopedTween() = default;
    ScopedTween(engine::Tween tween);
    ScopedTween(ScopedTween&&) noexcept = default;
    ScopedTween& operator=(ScopedTween&&) noexcept = default;

    // True until it is done, also while it is held.
    explicit operator bool() const { return _tween && static_cast<bool>(*_tween); }

private:
    std::unique_ptr<engine::Tween> _tween;
    std::unique_ptr<PauseScope::Link> _link;
};

} // namespace services
