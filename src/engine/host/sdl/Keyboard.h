#pragma once

#include "engine/display/Stage.h"

#include <optional>
#include <set>

union SDL_Event;
struct SDL_KeyboardEvent;

namespace engine::sdl {

// Gives the stage its keys, and the focused field its text: typed, composed or pasted.
class Keyboard {
public:
    explicit Keyboard(Stage& stage);

    void handle(const SDL_Event& event);
    // Call after each batch of events. It keeps the system's input method on the focused field.
    void settle(const Matrix& stageToWindow);

private:
    void press(const SDL_KeyboardEvent& event);
    void release(const SDL_KeyboardEvent& event);
    void compose(std::string_view text);
    void paste();

    Stage& _stage;
    std::set<Key> _held;
    const TextField* _served = nullptr; // only compared
    std::optional<Rect> _servedArea;
    // Outlasts a composition by the rest of the batch, in which the key that ended it may follow.
    bool _composing = false;
};

} // namespace engine::sdl
