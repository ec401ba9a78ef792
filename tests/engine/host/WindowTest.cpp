/*
 * Checks that a window on SDL's dummy driver shows the same pixels when it presents only what
 * changed as when it draws everything. The fixture puts a blue square on a white stage, and the
 * test moves it and resizes the window between presents. Pixels are read back from SDL's own
 * surface of the window, not from the renderer.
 */
#include "engine/host/sdl/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t blue = 0x0000FF;

// What a window that nobody sees shows.
struct WindowTest : support::EngineTest {
    std::optional<sdl::Window> window;
    // Belongs to `window`; it must not be used after that is reset.
    SDL_Window* system = nullptr;
    ShapePtr square = Shape::rectangle({0, 0, 100, 100}, {blue});

    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        stage().add(Shape::rectangle(stage().area(), {white}));
        stage().add(square);
        window.emplace(
            sdl::Window::Options{.title = "test", .windowed = true, .width = 1024, .height = 768},
            _runtime->renderer());
        // SDL counts windows from 1 each time its video starts, and the destructor shuts SDL down,
        // so this finds the fixture's window in every test.
        system = SDL_GetWindowFromID(1);
    }
    ~WindowTest() override {
        window.reset();
        SDL_Quit();
    }

    std::vector<std::uint32_t> shown() const {
        const SDL_Surface* surface = SDL_GetWindowSurface(system);
        std::vector<std::uint32_t> pixels;
        for (int row = 0; row < surface->h; ++row) {
            // Rows are found by the pitch, which counts bytes and may be more than the width times
            // four.
            const auto* first = reinterpret_cast<const std::uint32_t*>(
                static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch);
            for (const std::uint32_t* pixel = first; pixel < first + surface->w; ++pixel) {
                pixels.push_back(*pixel & 0xFFFFFF);
            }
        }
        return pixels;
    }
    // Of a point on the stage.
    std::uint32_t shownAt(Point point) {
        // The view turns stage units into window pixels, so a point stays valid when the window
        // has another size. In a surface 1024 wide, pixel (150, 150) is entry 150 * 1024 + 150 =
        // 153750.
        const Point pixel = _runtime->renderer().view().apply(point);
        const SDL_Surface* surface = SDL_GetWindowSurface(system);
        return shown()[static_cast<std::size_t>(pixel.y) * surface->w +
                       static_cast<std::size_t>(pixel.x)];
    }
};

// Each present draws only what changed, also after the window has changed its size; it must show
// the same as drawing everything.
TEST_F(WindowTest, ShowsTheWholePictureAsItChangesAndTheWindowResizes) {
    struct Step {
        Point squareAt;
        int width, height; // of the window
    };
    // Moves at full size, a move together with shrinking, one at the small size, and one together
    // with growing back.
    const std::vector<Step> steps{
        {{100, 100}, 1024, 768}, {{300, 200}, 1024, 768}, {{320, 210}, 700, 500},
        {{600, 400}, 700, 500},  {{50, 60}, 1024, 768},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps.data());
        square->setPosition(step.squareAt);
        SDL_SetWindowSize(system, step.width, step.height);
        window->present();
        const std::vector<std::uint32_t> drawnInPart = shown();
        // The square is 100 wide, so 50 in is its middle and 10 before its corner is ground: at
        // the first step (150, 150) and (90, 90).
        EXPECT_EQ(shownAt(step.squareAt + Point{50, 50}), blue);
        EXPECT_EQ(shownAt(step.squareAt - Point{10, 10}), white);

        // After these two calls the next present has nothing to build on and draws the whole
        // picture.
        window->expose();
        _runtime->renderer().invalidate();
        window->present();
        EXPECT_TRUE(drawnInPart == shown());
    }
}

} // namespace
} // namespace engine
