/*
 * Feeds hand-made SDL events to an `sdl::Input` over a window on SDL's dummy video driver and
 * checks what the stage hears. The fixture sets the driver, makes the window and then the input,
 * and connects listeners that add a word to `heard` for a signal of the stage. Tests send events
 * mostly through `batch`, so that where one batch ends and the next begins is part of what is
 * tested. `heard` grows from batch to batch until a test clears it, so an expectation lists all
 * that came since then, in order.
 */
#include "engine/host/sdl/Input.h"
#include "engine/host/sdl/Window.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace engine {
namespace {

using testing::ElementsAre;

// The system's events, as a window that nobody sees receives them.
struct WindowInputTest : support::EngineTest {
    // Optional, so that the constructor can name the video driver before the window exists, and
    // the destructor can drop the window before SDL is shut down.
    std::optional<sdl::Window> window;
    std::optional<sdl::Input> input;
    std::vector<std::string> heard;
    Connections listeners;

    WindowInputTest() {
        // SDL picks its video driver when video starts, so this comes before the window. The
        // override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace(
            sdl::Window::Options{.title = "test", .windowed = true, .width = 1364, .height = 768},
            _runtime->renderer());
        input.emplace(stage(), *window);
        window->present();
        listeners += stage().keyDown.connect([this] { heard.push_back("key down"); });
        listeners += stage().keyUp.connect([this] { heard.push_back("key up"); });
        listeners += stage().activated.connect([this] { heard.push_back("activated"); });
        listeners += stage().deactivated.connect([this] { heard.push_back("deactivated"); });
        listeners += stage().onPress([this] { heard.push_back("press"); });
        listeners += stage().onRelease([this] { heard.push_back("release"); });
    }
    ~WindowInputTest() override {
        // SDL_Quit ends the video that the window lives in, so the window goes first.
        window.reset();
        SDL_Quit();
    }

    // Handles the events in order and settles once, after the last. Events that belong together,
    // such as a key and the text it commits, must therefore be given in one call.
    void batch(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) {
            input->handle(event);
        }
        input->settle();
    }

    // Fields not named here stay zero. The type alone tells a press from a release.
    static SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
    }
    // The receiver of an SDL_TEXTEDITING_EXT event frees its text with SDL_free, so the event
    // carries a copy from SDL's own allocator and not the literal.
    static SDL_Event composed(const char* text) {
        return {.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(text)}};
    }
    // Takes the event's type from `state`, so that the two cannot disagree. Device 0 stands for
    // the mouse, SDL_TOUCH_MOUSEID for a finger that SDL reports as one.
    static SDL_Event button(Uint32 device, Uint8 state) {
        return {.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                           .which = device,
                           .button = SDL_BUTTON_LEFT,
                           .state = state}};
    }
    static TextFieldPtr focusedField() {
        TextFieldPtr field = TextField::create();
        field->setEditable(true);
        stage().add(field);
        stage().setFocus(field.get());
        return field;
    }
};

TEST_F(WindowInputTest, KeysThatEndACompositionBelongToIt) {
    const TextFieldPtr field = focusedField();
    batch({composed("shan")});
    EXPECT_EQ(field->composition(), "shan");
    // The two batches that end a composition try both orders: here the empty composition comes
    // before Escape, below Return comes before the text "月". Neither key is heard, nor is its
    // release, though that comes in a later batch.
    batch({composed(""), key(SDL_KEYDOWN, SDLK_ESCAPE)});
    batch({key(SDL_KEYUP, SDLK_ESCAPE), composed("yue")});
    batch({key(SDL_KEYDOWN, SDLK_RETURN), {.text = {.type = SDL_TEXTINPUT, .text = "月"}}});
    batch({key(SDL_KEYUP, SDLK_RETURN)});
    EXPECT_EQ(field->text(), "月");
    EXPECT_THAT(heard, ElementsAre());

    // With no composition open the same key is heard. Its repeat adds no second "key down".
    batch({key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYDOWN, SDLK_RETURN, true),
           key(SDL_KEYUP, SDLK_RETURN)});
    EXPECT_THAT(heard, ElementsAre("key down", "key up"));
}

TEST_F(WindowInputTest, PastingKeepsOnlyTextAndAHeldBackspaceRepeats) {
    const TextFieldPtr field = focusedField();
    // The line break, the byte that is not UTF-8 and the delete character are dropped, which
    // leaves "山水日月". The press of backspace then takes "月" and its repeat "日", so "山水" stays.
    SDL_SetClipboardText("山\n\xFF水\x7F日月");
    batch({key(SDL_KEYDOWN, SDLK_PASTE), key(SDL_KEYDOWN, SDLK_BACKSPACE),
           key(SDL_KEYDOWN, SDLK_BACKSPACE, true)});
    EXPECT_EQ(field->text(), "山水");
}

TEST_F(WindowInputTest, TheMouseCannotInterruptAFinger) {
    batch(
        {button(SDL_TOUCH_MOUSEID, SDL_PRESSED), button(0, SDL_PRESSED), button(0, SDL_RELEASED)});
    EXPECT_THAT(heard, ElementsAre("press"));
    // Once the finger is up, the mouse is heard again, even within the same batch.
    batch({button(SDL_TOUCH_MOUSEID, SDL_RELEASED), button(0, SDL_PRESSED)});
    EXPECT_THAT(heard, ElementsAre("press", "release", "press"));
}

// A button let go where the window could not hear it, or a press when the app goes away, still
// ends: the release comes once, and the real one, if it comes late, is not heard again.
TEST_F(WindowInputTest, APressEndsWhenItsReleaseCannotBeHeard) {
    // Its `state` is zero: the mouse moves with no button down, which tells that the release was
    // missed.
    const SDL_Event motionWithButtonUp = {.motion = {.type = SDL_MOUSEMOTION, .which = 0}};
    const SDL_Event leave = {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    const SDL_Event focusLost = {
        .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    for (const SDL_Event& ending : {motionWithButtonUp, leave, focusLost}) {
        heard.clear();
        // Gaining the focus while active tells nothing, so the list after the loop has no
        // "activated" in it.
        batch({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}});
        batch({button(0, SDL_PRESSED), ending, button(0, SDL_RELEASED)});
        EXPECT_FALSE(stage().pointerHeld());
        EXPECT_EQ(std::ranges::count(heard, "release"), 1) << ending.window.event;
    }
    // Only the last round is left in `heard`, the one that lost the focus: the press ends before
    // the stage is told that it goes away.
    EXPECT_THAT(heard, ElementsAre("press", "release", "deactivated"));

    // A finger's motion carries no button, and its release is always told.
    heard.clear();
    // The last round left the stage deactivated, so it is brought back before the finger presses.
    batch({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}});
    batch({button(SDL_TOUCH_MOUSEID, SDL_PRESSED),
           {.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID}}});
    EXPECT_TRUE(stage().pointerHeld());
}

// What may change the picture is drawn at once; a pointer moving with nothing held waits for the
// next tick.
TEST_F(WindowInputTest, OnlyWhatMayShowAsksToBeDrawnAtOnce) {
    const auto motion = [](Uint32 device, Uint32 buttons) {
        return SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .which = device, .state = buttons}};
    };
    // The events go one after another to the same input, so an answer depends on the rows above
    // it: the mouse moving shows nothing at first, but does while its button is held. Moving a row
    // changes what the later ones mean.
    const struct {
        SDL_Event event;
        bool shows;
    } cases[] = {
        {motion(0, 0), false},
        {button(0, SDL_PRESSED), true},
        {motion(0, SDL_BUTTON_LMASK), true},
        {button(0, SDL_RELEASED), true},
        {motion(0, 0), false},
        {key(SDL_KEYDOWN, SDLK_RETURN), true},
        {button(SDL_TOUCH_MOUSEID, SDL_PRESSED), true},
        {motion(SDL_TOUCH_MOUSEID, 0), true},
        {button(SDL_TOUCH_MOUSEID, SDL_RELEASED), true},
        {button(0, SDL_PRESSED), true},
        {motion(0, 0), true}, // its release was not heard
        {motion(0, 0), false},
        {{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}, true},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(input->handle(cases[index].event), cases[index].shows) << index;
    }
}

TEST_F(WindowInputTest, GoingAwayAndComingBackAreEachToldOnce) {
    // Five changes give two signals. The first gain finds the stage active, the loss deactivates
    // it, minimizing finds it away already, and of the last two only one activates it.
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        batch({{.window = {.type = SDL_WINDOWEVENT, .event = change}}});
    }
    EXPECT_THAT(heard, ElementsAre("deactivated", "activated"));
}

} // namespace
} // namespace engine
