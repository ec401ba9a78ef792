/*
 * Pauses and resumes what belongs to a scope: members, through their hold, release and end hooks,
 * and the clips that play under its roots. A Link ties an object to a pinned scope, or else to the
 * one that is current when it attaches, and refers to the shared State only weakly. Clips are
 * handled before hooks, both in pausing and in resuming. Destroying the scope forgets its held
 * clips and calls the end hooks.
 */
#include "services/shell/PauseScope.h"

#include "engine/core/Clock.h"
#include "engine/display/Clip.h"
#include "services/shell/Lifetime.h"

#include <algorithm>

namespace services {

namespace {

// Making sets this and puts the former value back, so nested ones have to end in reverse order.
PauseScope* currentScope = nullptr;

} // namespace

struct PauseScope::State {
    struct HeldClip {
        std::weak_ptr<engine::Clip> clip;
        int frame;
    };

    bool paused = false;
    std::vector<std::weak_ptr<Hooks>> members;
    std::function<std::vector<engine::Container*>()> roots;
    std::vector<HeldClip> clips;
    std::vector<std::weak_ptr<const engine::Node>> free;
    engine::Connection catching;

    void catchClips() {
        if (!roots) {
            return;
        }
        holdClips();
        // Before the clips advance, so that one that starts while the scope is paused never moves.
        catching =
            engine::Clock::current().step(engine::Step::Tweens).connect([this] { holdClips(); });
    }

    void holdClips() {
        for (engine::Container* root : roots()) {
            if (root) {
                holdClips(*root);
            }
        }
    }

    void holdClips(engine::Container& container) {
        // Returning before the children are visited exempts the whole subtree, not just this node.
        if (std::ranges::any_of(
                free, [&](const auto& node) { return node.lock().get() == &container; })) {
            return;
        }
        // Only a playing clip is noted, so one that its scene had already stopped is not started
        // by resume().
        if (auto* clip = dynamic_cast<engine::Clip*>(&container); clip && clip->playing()) {
            clip->stop();
            clips.push_back({clip->shared(), clip->frame()});
        }
        for (const engine::NodePtr& child : container.children()) {
            if (engine::Container* inner = child->asContainer()) {
                holdClips(*inner);
            }
        }
    }

    void playHeldClips() {
        for (const HeldClip& held : std::exchange(clips, {})) {
            const auto clip = held.clip.lock();
            // A clip that was moved meanwhile is left alone: held at frame 12 and since sent to
            // 20, it stays stopped at 20. The playing() test also covers a clip that was noted
            // twice.
            if (clip && clip->parent() && !clip->playing() && clip->frame() == held.frame) {
                clip->play();
            }
        }
    }

    // Each member is called unless an earlier call has dropped it.
    void callMembers(engine::Callback Hooks::*hook) {
        std::erase_if(members, [](const auto& member) { return member.expired(); });
        // A hook may add members, which could invalidate a loop over the vector itself, so the
        // loop runs over a copy.
        const auto present = members;
        for (const auto& weak : present) {
            if (const auto member = weak.lock()) {
                callIfSet(*member.*hook);
            }
        }
    }
};

PauseScope* PauseScope::current() {
    return currentScope;
}

PauseScope::Making::Making(PauseScope* scope) : _previous(std::exchange(currentScope, scope)) {}

PauseScope::Making::~Making() {
    currentScope = _previous;
}

PauseScope::PauseScope() : _state(std::make_shared<State>()) {}

PauseScope::~PauseScope() {
    // The local keeps the state alive until the end hooks have run. After that the links'
    // references expire and held() answers true.
    const auto state = std::exchange(_state, {});
    state->catching = {};
    state->clips.clear();
    state->callMembers(&Hooks::end);
}

void PauseScope::pause() {
    // Pauses are not counted: one resume() ends any number of them.
    if (std::exchange(_state->paused, true)) {
        return;
    }
    _state->catchClips();
    _state->callMembers(&Hooks::hold);
}

void PauseScope::resume() {
    if (!std::exchange(_state->paused, false)) {
        return;
    }
    _state->catching = {};
    // Keeps the state alive should a release hook destroy the scope.
    const auto state = _state;
    state->playHeldClips();
    state->callMembers(&Hooks::release);
}

bool PauseScope::paused() const {
    return _state->paused;
}

void PauseScope::holdClipsUnder(std::function<std::vector<engine::Container*>()> roots) {
    _state->roots = std::move(roots);
    if (!_state->roots) {
        // The clips held so far are forgotten, so resume() will not start them.
        _state->clips.clear();
        _state->catching = {};
    } else if (_state->paused && !_state->catching) {
        _state->catchClips();
    }
}

void PauseScope::letPlay(const engine::Node& node) {
    std::erase_if(_state->free, [](const auto& weak) { return weak.expired(); });
    _state->free.push_back(node.shared_from_this());
}

PauseScope::Link::Target PauseScope::Link::targetOf(PauseScope* scope) {
    // The flag tells a link that never had a scope from one whose scope is gone; both have an
    // empty reference.
    return scope ? Target{scope->_state, true} : Target{};
}

void PauseScope::Link::pin(PauseScope* scope) {
    // Pinning null counts too: attach() then ignores the current scope and the link stays
    // unscoped.
    _pinned = targetOf(scope);
}

void PauseScope::Link::attach() {
    _target = _pinned ? *_pinned : targetOf(current());
}

void PauseScope::Link::join(Hooks hooks) {
    attach();
    // Dropping the old hooks takes the link out of the scope it joined before, without calling
    // them.
    _member = {};
    const auto scope = _target.scope.lock();
    if (!scope) {
        return;
    }
    _member = std::make_shared<Hooks>(std::move(hooks));
    scope->members.push_back(_member);
    // pause() has already made its calls, so a latecomer is held here.
    if (scope->paused) {
        callIfSet(_member->hold);
    }
}

bool PauseScope::Link::held() const {
    if (!_target.scoped) {
        return false;
    }
    const auto scope = _target.scope.lock();
    // A scope that is gone counts as paused for good.
    return !scope || scope->paused;
}

engine::Connection PauseScope::Link::onTick(engine::Callback handler) const {
    if (!_target.scoped) {
        return engine::onTick(std::move(handler));
    }
    return engine::onTick([scope = _target.scope, handler = std::move(handler)] {
        // Ticks during a pause are dropped, not made up for later.
        if (const auto state = scope.lock(); state && !state->paused) {
            handler();
        }
    });
}

engine::Connection onTick(engine::Callback handler) {
    PauseScope::Link link;
    link.attach();
    // The link may end here, since the handler carries its own reference to the scope.
    return link.onTick(std::move(handler));
}

ScopedTween::ScopedTween(engine::Tween tween)
    : _tween(std::make_unique<engine::Tween>(std::move(tween))),
      _link(std::make_unique<PauseScope::Link>()) {
    // The hooks hold the tween's heap address, which stays the same when the owning pointer is
    // moved.
    engine::Tween* held = _tween.get();
    _link->join({.hold = [held] { held->stop(); },
                 .release = [held] { held->resume(); },
                 .end = [held] { held->stop(); }});
}

} // namespace services
