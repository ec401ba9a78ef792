/*
 * Opens a scene file on the first Loads step after the request and hands its root to the handlers.
 * The constructor only queues the work; finish() does it in one go, and either reports a failure
 * or builds the root and tells the handlers in turn. Dropping the handle unloads the shared
 * instance, which finish() and tell() test before they go on.
 */
#include "engine/content/Load.h"

#include "engine/content/Library.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/display/TimelineSounds.h"

namespace engine {

namespace {

Signal<const std::string&> arrivals;
Signal<const std::string&> failures;

} // namespace

struct Load::State {
    std::string path;
    LoadHandlers handlers;
    Connection waiting;
    std::shared_ptr<const SceneFile> file;
    std::shared_ptr<SceneInstance> instance = std::make_shared<SceneInstance>();
    ClipPtr root;

    void finish() {
        // Ends the subscription, so that the next tick does not open the file again.
        waiting = {};
        const LoadHandlers told = std::exchange(handlers, {});
        try {
            file = Library::current().open(path);
        } catch (const std::exception& error) {
            reportFault(error.what());
            failures.emit(path);
            tell(told.onError, error.what());
            return;
        }
        tell(told.onProgress, file->bytes, file->bytes);
        // The progress handler may have dropped the handle. A root made now would have missed the
        // destructor's removeFromParent().
        if (instance->unloaded()) {
            return;
        }
        root = Clip::create(file->root, instance);
        root->setSymbol(path);
        announceArrival(path);
        tell(told.onInit, root);
        tell(told.onComplete, root);
    }

    // Any handler may drop the handle, and then the later ones are not told.
    template <typename Handler, typename... Args>
    void tell(const Handler& handler, const Args&... args) const {
        if (handler && !instance->unloaded()) {
            guarded([&] { handler(args...); });
        }
    }
};

Load::Load(std::string path, LoadHandlers handlers) : _state(std::make_shared<State>()) {
    _state->path = std::move(path);
    _state->handlers = std::move(handlers);
    _state->waiting = Clock::current().step(Step::Loads).connect([weak = std::weak_ptr(_state)] {
        // The slot ends with the state's connection, so lock() finds the state here, and its
        // result keeps the state alive if a handler drops the handle.
        weak.lock()->finish();
    });
}

Load& Load::operator=(Load&& other) noexcept {
    // Takes the old state and ends it on return, when the new one is already in place.
    Load ended;
    ended._state = std::exchange(_state, std::move(other._state));
    return *this;
}

Load::~Load() {
    if (!_state) {
        return;
    }
    _state->instance->unload();
    if (_state->root) {
        _state->root->removeFromParent();
    }
}

ClipPtr Load::root() const {
    return _state ? _state->root : nullptr;
}

void announceArrival(const std::string& name) {
    arrivals.emit(name);
}

Connection onSceneArrival(Signal<const std::string&>::Handler handler) {
    return arrivals.connect(std::move(handler));
}

Connection onSceneFailure(Signal<const std::string&>::Handler handler) {
    return failures.connect(std::move(handler));
}

} // namespace engine
