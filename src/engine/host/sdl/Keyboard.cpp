/*
 * Routes SDL's keyboard and text events to the stage: key codes become the stage's keys, and text
 * arrives as typed, composed or pasted. After a batch of events, settle() starts, moves or stops
 * the system's text input as the focused field changes. One flag joins the two: while a
 * composition is open, and until settle() finds it gone, key presses are ignored, for they belong
 * to the input method.
 */
#include "engine/host/sdl/Keyboard.h"

#include "engine/display/TextField.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

using SystemText = std::unique_ptr<char, decltype(&SDL_free)>;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SELECT:
        return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return Key::Menu;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return std::nullopt;
    }
}

bool meansPaste(const SDL_Keysym& key) {
    return key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

} // namespace

Keyboard::Keyboard(Stage& stage) : _stage(stage) {
    // On by default, and then an input method would swallow the arrows and Enter.
    SDL_StopTextInput();
}

void Keyboard::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        press(event.key);
        break;
    case SDL_KEYUP:
        release(event.key);
        break;
    case SDL_TEXTEDITING:
        compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        // SDL leaves it to the receiver to free this event's text; the wrapper does so once
        // compose() has returned.
        compose(SystemText(event.editExt.text, SDL_free).get());
        break;
    case SDL_TEXTINPUT:
        compose("");
        _stage.typeText(event.text.text);
        break;
    default:
        break;
    }
}

void Keyboard::settle(const Matrix& stageToWindow) {
    const TextField* field = _stage.focus();
    _composing = field && !field->composition().empty();

    // Going from one field to another stops text input and starts it again below. Forgetting the
    // area makes the new field's rectangle go out even if it equals the old one.
    if (field != _served && _served) {
        SDL_StopTextInput();
        _servedArea.reset();
    }
    if (field) {
        const Rect area = stageToWindow.apply(field->stageBounds()).roundedOut();
        // SDL hears of the area only when it differs from the last one sent; an empty optional
        // differs from any area.
        if (std::exchange(_servedArea, area) != area) {
            const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y),
                                static_cast<int>(area.width), static_cast<int>(area.height)};
            SDL_SetTextInputRect(&rect);
        }
        if (field != _served) {
            SDL_StartTextInput();
        }
    }
    _served = field;
}

void Keyboard::press(const SDL_KeyboardEvent& event) {
    if (_composing) {
        return;
    }
    const auto key = keyOf(event.keysym.sym);
    // Only Backspace repeats while held. Another repeated key falls through to the next branch,
    // whose own test drops it.
    if (key && (!event.repeat || key == Key::Backspace)) {
        _held.insert(*key);
        _stage.pressKey(*key);
    } else if (!event.repeat && meansPaste(event.keysym) && _stage.focus()) {
        paste();
    }
}

void Keyboard::release(const SDL_KeyboardEvent& event) {
    // A key whose press was swallowed by a composition is not in the set, so the stage gets no
    // release without a press.
    if (const auto key = keyOf(event.keysym.sym); key && _held.erase(*key) > 0) {
        _stage.releaseKey(*key);
    }
}

void Keyboard::compose(std::string_view text) {
    // Text can raise the flag but not lower it.
    _composing = _composing || !text.empty();
    _stage.composeText(text);
}

void Keyboard::paste() {
    if (const SystemText text{SDL_GetClipboardText(), SDL_free}) {
        _stage.typeText(text.get());
    }
}

} // namespace engine::sdl
