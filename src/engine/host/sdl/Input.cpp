#include "engine/host/sdl/Input.h"

#include "engine/host/Host.h"
#include "engine/host/sdl/Window.h"

#include <SDL.h>

#include <utility>

namespace engine::sdl {

namespace {

// How long the cursor may lag behind a button that comes under a still pointer, in milliseconds.
constexpr std::uint64_t cursorPatience = 100;

} // namespace

// SDL reports the first finger as a mouse, so finger events need no handling of their own.
bool Input::handle(const SDL_Event& event) {
    _heardSinceCursor = true;
    switch (event.type) {
    case SDL_QUIT:
        host().exit();
        break;
    case SDL_MOUSEMOTION: {
        const bool letGo = mouseLetGoUnheard((event.motion.state & SDL_BUTTON_LMASK) != 0);
        if (letGo) {
            endPress();
        }
        if (_pressingDevice.value_or(event.motion.which) == event.motion.which) {
            _hovering = event.motion.which != SDL_TOUCH_MOUSEID;
            _stage.pointerMove(onStage(event.motion.x, event.motion.y));
        }
        return letGo || _stage.pointerHeld();
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setPresence(_focused, false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setPresence(_focused, true);
        break;
    default:
        _keyboard.handle(event);
    }
    return true;
}

void Input::settle() {
    // Finding what lies under the pointer walks the stage. Whatever the user did is answered at
    // once; what moves under a still pointer, a little later.
    const std::uint64_t now = SDL_GetTicks64();
    if (std::exchange(_heardSinceCursor, false) || now - _cursorChosen >= cursorPatience) {
        _window.showHandCursor(_hovering && _stage.wantsHandCursor());
        _cursorChosen = now;
    }
    _keyboard.settle(_window.stageToWindow());
}

void Input::handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED && _pressingDevice.value_or(event.which) == event.which) {
        _pressingDevice = event.which;
        _stage.pointerDown(onStage(event.x, event.y));
    } else if (event.state == SDL_RELEASED && _pressingDevice == event.which) {
        _pressingDevice.reset();
        _stage.pointerUp(onStage(event.x, event.y));
    }
}

void Input::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setPresence(true, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setPresence(false, _visible);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        setPresence(_focused, false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setPresence(_focused, true);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        _hovering = false;
        if (mouseLetGoUnheard((SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0)) {
            endPress();
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _window.expose();
        break;
    default:
        break;
    }
}

// A mouse button let go outside the window may never be told: the next motion, or the pointer's
// leaving, shows that it is up.
bool Input::mouseLetGoUnheard(bool buttonDown) const {
    return _pressingDevice && *_pressingDevice != SDL_TOUCH_MOUSEID && !buttonDown;
}

void Input::endPress() {
    _pressingDevice.reset();
    _stage.endPress();
}

void Input::setPresence(bool focused, bool visible) {
    const bool wasActive = _focused && _visible;
    _focused = focused;
    _visible = visible;
    if (const bool active = focused && visible; active != wasActive) {
        if (active) {
            _stage.activate();
        } else {
            _pressingDevice.reset();
            _stage.deactivate();
        }
    }
}

Point Input::onStage(int x, int y) const {
    return _window.stageToWindow().inverted().apply(
        Point{static_cast<double>(x), static_cast<double>(y)});
}

} // namespace engine::sdl
