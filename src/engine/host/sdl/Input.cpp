#include "engine/host/sdl/Input.h"

#include "engine/host/Host.h"
#include "engine/host/sdl/Window.h"

#include <SDL.h>

namespace engine::sdl {

// SDL reports the first finger as a mouse, so finger events need no handling of their own.
void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        host().exit();
        break;
    case SDL_MOUSEMOTION:
        if (_pressingDevice.value_or(event.motion.which) == event.motion.which) {
            _hovering = event.motion.which != SDL_TOUCH_MOUSEID;
            _stage.pointerMove(onStage(event.motion.x, event.motion.y));
        }
        break;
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
}

void Input::settle() {
    _window.showHandCursor(_hovering && _stage.wantsHandCursor());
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
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _window.expose();
        break;
    default:
        break;
    }
}

void Input::setPresence(bool focused, bool visible) {
    const bool wasActive = _focused && _visible;
    _focused = focused;
    _visible = visible;
    if (const bool active = focused && visible; active != wasActive) {
        (active ? _stage.activated : _stage.deactivated).emit();
    }
}

Point Input::onStage(int x, int y) const {
    return _window.stageToWindow().inverted().apply(
        Point{static_cast<double>(x), static_cast<double>(y)});
}

} // namespace engine::sdl
