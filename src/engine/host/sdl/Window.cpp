/*
 * Opens an SDL window and shows the renderer's picture through the window's surface. Each
 * present() first fits the frame if that is still pending, then matches the renderer to the
 * current surface, draws, and sends only the changed rectangles to the screen. Where the surface's
 * format allows, the renderer draws straight into its memory; otherwise the changed pixels are
 * converted and copied. The renderer may thus hold a pointer to memory that SDL owns, and must be
 * moved off it before the window goes.
 */
#include "engine/host/sdl/Window.h"

#include "engine/core/Errors.h"
#include "engine/render/LeafPainter.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine::sdl {

namespace {

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error("cannot open a window: " + reason);
}

void startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(SDL_GetError());
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL's last resort is a window that nobody can see or close.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        fail("there is no display");
    }
    // X takes rectangles of pixels as they are. Loading OpenGL would only cost time and memory.
    if (driver == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// Whether the window manager's frame is known, which it is only some time after the window is
// shown. Then the frame is centred in the usable area, and the window made smaller where it would
// not fit.
bool fitFrame(SDL_Window* window) {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    SDL_Rect usable;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 ||
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) {
        return true; // The system places windows by itself.
    }
    // Borders that are all zero are taken as not known yet, so present() will ask again.
    if (top == 0 && left == 0 && bottom == 0 && right == 0) {
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL's window size leaves out the frame, so the borders come off the usable area: of 1040
    // usable rows, with 30 above and 10 below, the content gets at most 1000.
    width = std::min(width, usable.w - left - right);
    height = std::min(height, usable.h - top - bottom);
    SDL_SetWindowSize(window, width, height);
    // The position is that of the content too, hence the added border. With 1920 usable columns,
    // borders of 5 on both sides and a width of 1280, half of the free 630 puts x at 5 + 315 from
    // the usable area's left edge.
    SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - width) / 2,
                          usable.y + top + (usable.h - top - bottom - height) / 2);
    return true;
}

SDL_Window* openWindow(const Window::Options& options) {
    startVideo();
    const bool windowed = options.windowed;
    SDL_Rect screen{0, 0, options.width, options.height};
    SDL_GetDisplayBounds(0, &screen);
    // A window is limited by both the size asked for and the usable area; a full screen keeps the
    // display's whole bounds.
    if (windowed) {
        SDL_GetDisplayUsableBounds(0, &screen);
        screen.w = std::min(screen.w, options.width);
        screen.h = std::min(screen.h, options.height);
    }
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE |
                         (windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, screen.w, screen.h, flags);
    if (!window) {
        fail(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, options.width / 4, options.height / 4);
    return window;
}

// Whether the renderer can draw straight into a window's pixels, which are then shown as they are.
bool takesOurPixels(const SDL_Surface& surface) {
    // The two formats keep red, green and blue in the same bits and differ only in the top byte.
    // Rows must also follow each other without padding, since the renderer is given a size but no
    // row length: at a width of 100, the pitch must be 400 bytes.
    const Uint32 format = surface.format->format;
    return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
           surface.pitch == surface.w * static_cast<int>(sizeof(std::uint32_t));
}

// Converts one rectangle into the same place on the surface. The source pointer advances in 32-bit
// pixels but the target in bytes, so only the target's offset uses the pitch and the bytes per
// pixel. The rectangle must lie inside both pictures, which present() sees to by clipping.
void copyPixels(const Renderer& from, const SDL_Rect& rect, SDL_Surface& to) {
    const std::ptrdiff_t row = rect.y;
    const std::ptrdiff_t column = rect.x;
    SDL_ConvertPixels(
        rect.w, rect.h, SDL_PIXELFORMAT_RGB888, from.pixels() + row * from.width() + column,
        from.width() * static_cast<int>(sizeof(std::uint32_t)), to.format->format,
        static_cast<Uint8*>(to.pixels) + row * to.pitch + column * to.format->BytesPerPixel,
        to.pitch);
}

} // namespace

Window::Window(const Options& options, Renderer& renderer)
    : _renderer(renderer), _window(openWindow(options), SDL_DestroyWindow),
      _hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor),
      _fitting(options.windowed) {
    // Asking for the surface here turns its lack into an error at once; present() would merely
    // skip drawing.
    if (!SDL_GetWindowSurface(_window.get())) {
        fail(SDL_GetError());
    }
}

void Window::present() {
    if (_fitting) {
        // This comes before the surface is fetched, because resizing a window makes its earlier
        // surface invalid.
        _fitting = !fitFrame(_window.get());
    }
    const bool minimised = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    SDL_Surface* surface = minimised ? nullptr : SDL_GetWindowSurface(_window.get());
    if (!surface) {
        // Nothing is shown now, so the whole picture is due once there is a surface again.
        expose();
        return;
    }
    // SDL makes a new surface when the window's size changes.
    if (surface->pixels != _surfacePixels || surface->w != _renderer.width() ||
        surface->h != _renderer.height()) {
        _surfacePixels = surface->pixels;
        _drawsOnSurface = takesOurPixels(*surface);
        _renderer.resize(surface->w, surface->h,
                         _drawsOnSurface ? static_cast<std::uint32_t*>(surface->pixels) : nullptr);
        // The new pixels hold nothing of the picture yet, so the damage alone would not be enough.
        expose();
    }

    const Rect whole{0, 0, static_cast<double>(surface->w), static_cast<double>(surface->h)};
    // The renderer must draw even when everything is to be shown, since this brings its pixels up
    // to date; only its list of areas is then replaced.
    std::vector<Rect> damage = _renderer.draw();
    if (std::exchange(_exposed, false)) {
        damage = {whole};
    }
    std::vector<SDL_Rect> rects;
    for (const Rect& damaged : damage) {
        // Rounding out can pass the edge, so clipping comes after it: damage from x = -0.5 to 10.2
        // grows to -1 to 11 and is cut to 0 to 11.
        if (const Rect rect = damaged.roundedOut().intersected(whole); !rect.empty()) {
            rects.push_back({static_cast<int>(rect.x), static_cast<int>(rect.y),
                             static_cast<int>(rect.width), static_cast<int>(rect.height)});
            if (!_drawsOnSurface) {
                copyPixels(_renderer, rects.back(), *surface);
            }
        }
    }
    if (!rects.empty()) {
        SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), static_cast<int>(rects.size()));
    }
}

Window::~Window() {
    // The renderer outlives the window's pixels.
    if (_drawsOnSurface) {
        // A destructor's body runs before the members are destroyed, so the window and its surface
        // still exist while the renderer is moved off them.
        _renderer.resize(_renderer.width(), _renderer.height());
    }
}

void Window::showHandCursor(bool hand) {
    // The wish is recorded first, even if the system has no hand cursor; SDL is called only when
    // it changes.
    if (std::exchange(_showsHand, hand) != hand && _hand) {
        SDL_SetCursor(hand ? _hand.get() : SDL_GetDefaultCursor());
    }
}

void Window::showIcon(std::string_view svg) {
    constexpr int side = 128;
    Raster raster(side, side);
    try {
        Canvas canvas(raster);
        drawSvg(svg, canvas, raster.area());
    } catch (const std::runtime_error& error) {
        reportFault(std::string("the window's icon cannot be drawn: ") + error.what());
        return;
    }
    // The system takes pixels whose colours are not multiplied by their alpha.
    std::vector<std::uint32_t> pixels(raster.pixels().begin(), raster.pixels().end());
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // At alpha 0 there is no colour to recover, and the division would be by zero; at 255 the
        // colours are already right.
        if (alpha != 0 && alpha != 255) {
            // Divides one channel by the alpha, rounding to the nearest. With alpha 128, a stored
            // 64 gives (64 * 255 + 64) / 128 = 128. The cap keeps a channel larger than its alpha
            // from spilling into its neighbour's bits.
            const auto straight = [&](int shift) {
                return std::min<std::uint32_t>(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha,
                                               255)
                       << shift;
            };
            pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
        }
    }
    // The surface borrows the vector's memory, so the vector must outlive it. SDL_SetWindowIcon()
    // makes its own copy, and both may go afterwards.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4,
                                           SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface) {
        SDL_SetWindowIcon(_window.get(), surface.get());
    }
}

Matrix Window::stageToWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // The right-hand matrix applies first: the view leads to the renderer's pixels, and the
    // scaling from there to window coordinates. If a window 800 wide shows 1600 pixels, the factor
    // is 0.5 and pixel 400 lies at 200. The renderer's size must not be zero.
    return Matrix::scaling(static_cast<double>(width) / _renderer.width(),
                           static_cast<double>(height) / _renderer.height()) *
           _renderer.view();
}

} // namespace engine::sdl
