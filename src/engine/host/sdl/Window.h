#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Cursor;
struct SDL_Window;

namespace engine {
class Renderer;
}

namespace engine::sdl {

// Shows a renderer's picture, pixel for pixel.
class Window {
public:
    struct Options {
        std::string title;
        bool windowed = false;
        int width = 0; // of the whole picture
        int height = 0;
    };

    // Throws if there is no display.
    Window(const Options& options, Renderer& renderer);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Draws and shows what has changed.
    void present();
    // Makes the next present() show everything.
    void expose() { _exposed = true; }
    void showHandCursor(bool hand);
    // Gives the window an icon drawn from an SVG document. One that cannot be drawn is reported.
    void showIcon(std::string_view svg);

    // Window coordinates, which on a dense screen are coarser than pixels.
    Matrix stageToWindow() const;

private:
    Renderer& _renderer;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _hand;
    // The window's pixels, and whether the renderer draws on them; else they are copied.
    void* _surfacePixels = nullptr;
    bool _drawsOnSurface = false;
    bool _exposed = true;
    bool _showsHand = false;
    // A new window waits for its frame, to fit it on the screen.
    bool _fitting;
};

} // namespace engine::sdl
