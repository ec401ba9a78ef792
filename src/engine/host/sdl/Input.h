#pragma once

#include "engine/host/sdl/Keyboard.h"

struct SDL_MouseButtonEvent;
struct SDL_WindowEvent;

namespace engine::sdl {

class Window;

// Turns the system's events into the stage's.
class Input {
public:
    Input(Stage& stage, Window& window) : _stage(stage), _window(window), _keyboard(stage) {}

    // Says whether what the event did may show, and so asks for a drawing at once. A pointer that
    // merely moves, with nothing held, changes nothing that the next tick would not show: drawing
    // for each of its many events would cost several times what the screen's animations do.
    bool handle(const SDL_Event& event);
    // Call after each batch of events and ticks: the cursor and the input method follow the stage.
    void settle();

private:
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setPresence(bool focused, bool visible);
    bool mouseLetGoUnheard(bool buttonDown) const;
    void endPress();
    Point onStage(int x, int y) const;

    Stage& _stage;
    Window& _window;
    Keyboard _keyboard;
    // The mouse or the touch screen, whichever went down first.
    std::optional<std::uint32_t> _pressingDevice;
    bool _hovering = false;
    bool _focused = true;
    bool _visible = true;
    // Whether an event came since the cursor was last chosen, and when that was.
    bool _heardSinceCursor = true;
    std::uint64_t _cursorChosen = 0;
};

} // namespace engine::sdl
