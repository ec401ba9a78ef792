#pragma once

#include "engine/Engine.h"
#include "services/sound/ControlSound.h"

namespace examination {

class IExaminationView {
public:
    virtual ~IExaminationView() = default;

    // Stops listening, and lets go of its sounds, tweens, timers and the views that it holds.
    virtual void dispose() = 0;
};

// A screen or a window. It takes no input itself; what it holds does.
class View : public engine::Container, public IExaminationView {
protected:
    explicit View(std::string name);

    // Creates a library clip on top of the view's children.
    engine::Clip& addSkin(std::string_view symbol);
    // Until _listeners is emptied, a click on `button` sounds the click and runs `action`.
    void onTouch(engine::Node& button, engine::Callback action);

    engine::Connections _listeners;
};

// Where an owner keeps one of its views, or none, with what it listens for there.
template <typename T>
class ViewSlot {
public:
    template <typename... Args>
    T& open(engine::Container& parent, Args&&... args) {
        return hold(parent, std::make_shared<T>(std::forward<Args>(args)...));
    }
    T& hold(engine::Container& parent, std::shared_ptr<T> view) {
        close();
        _view = std::move(view);
        parent.add(_view);
        return *_view;
    }
    void on(std::string_view event, engine::Callback handler) {
        _listeners += _view->on(event, std::move(handler));
    }

    void close() {
        _listeners = {};
        if (const std::shared_ptr<T> view = std::exchange(_view, nullptr)) {
            view->dispose();
            view->removeFromParent();
        }
    }

    explicit operator bool() const { return _view != nullptr; }
    T* operator->() const { return _view.get(); }

private:
    std::shared_ptr<T> _view;
    engine::Connections _listeners;
};

// Silences a lane, and starts a sound on it.
void speak(services::ControlSound& lane, std::string_view symbol, engine::Callback onEnd = {});

// Shows a number on a display whose digit clips are num0_mc (units), num1_mc and so on.
void showDigits(const engine::Clip& display, unsigned value);

} // namespace examination
