/*
 * Feeds the app random taps, drags, keys, text, sleeps and waits, and checks that it survives them
 * and leaves nothing behind. It plays in bursts: go to a screen, give inputs and check for errors
 * after each, then return to the course menu. There the focus lists, running handlers and layers
 * are compared with those noted before the first burst, so whatever a screen forgot to remove
 * shows up. Every random choice comes from one seeded generator, so the order in which numbers are
 * drawn matters for repeating a run. Any failure throws, with the seed and the last input in its
 * message.
 */
#include "journeys/Monkey.h"

#include "services/Services.h"
#include "support/GamePlayer.h"
#include "support/RewardPlayer.h"
#include "support/WordTestPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <iostream>

namespace journeys {

using namespace services;
using engine::Key;
using engine::Point;
using support::CoursePart;

namespace {

constexpr const char* mainMusic = "ReadCourseMainBgSound";
constexpr std::array allKeys{Key::Up,    Key::Down, Key::Left,      Key::Right,
                             Key::Enter, Key::Back, Key::Backspace, Key::Menu};
// Among these are a character of four bytes in UTF-8 and a text of eight characters.
constexpr std::array<const char*, 6> texts{"蜜", "小蜜蜂", "a 1", "，", "😀", "大大大大大大大大"};

bool inCourse(const std::string& state) {
    return state == ModuleEvent::CURRENT_PICBOOKS_MODULE ||
           state == ModuleEvent::CURRENT_LEARN_MODULE || state == ModuleEvent::CURRENT_GAME_MODULE;
}

// Counts the node itself and everything below it. A clip of a single frame has nothing to move on
// to and does not count.
std::size_t playingOn(const engine::Node& node) {
    const auto* clip = dynamic_cast<const engine::Clip*>(&node);
    std::size_t count = clip && clip->playing() && clip->frameCount() > 1 ? 1 : 0;
    if (const auto* container = dynamic_cast<const engine::Container*>(&node)) {
        for (const engine::NodePtr& child : container->children()) {
            count += playingOn(*child);
        }
    }
    return count;
}

// Timers, tweens, playing clips off the stage, tick and end-of-frame handlers, key listeners. What
// plays on the stage is the screen's own.
std::vector<std::size_t> watches() {
    // The counts are compared by position with the quiet ones, so a new one can be added anywhere,
    // but the order must not depend on the state of the app.
    engine::Clock& clock = engine::Clock::current();
    return {clock.step(engine::Step::Timers).size(),
            clock.step(engine::Step::Tweens).size(),
            clock.step(engine::Step::Timelines).size() - playingOn(engine::stage()),
            clock.step(engine::Step::Tick).size(),
            clock.step(engine::Step::EndOfFrame).size(),
            engine::stage().keyDown.size(),
            engine::stage().keyUp.size()};
}

// How many children each layer of the app has, and the stage itself.
std::vector<std::string> layers() {
    // Goes two levels below the stage. The name stands beside the count, so a failure tells which
    // layer has grown.
    std::vector<std::string> counts{fmt::format("stage {}", engine::stage().children().size())};
    for (const engine::NodePtr& child : engine::stage().children()) {
        if (const auto* app = dynamic_cast<const engine::Container*>(child.get())) {
            for (const engine::NodePtr& layer : app->children()) {
                if (const auto* held = dynamic_cast<const engine::Container*>(layer.get())) {
                    counts.push_back(fmt::format("{} {}", layer->name(), held->children().size()));
                }
            }
        }
    }
    return counts;
}

} // namespace

// The seed is kept beside the generator because the failure message needs it. The trace is on
// whenever the variable is set, even to an empty text.
Monkey::Monkey(drive::Driver& driver, std::uint64_t seed)
    : _app(driver), _shell(driver), _seed(seed), _chance(seed),
      _trace(std::getenv("GLYPHORA_MONKEY_TRACE") != nullptr) {}

// The quiet state is noted once, before any input, and serves all bursts. The inputs are counted
// across bursts, so the last burst may be cut short. A burst must be at least 1, or the count
// would never rise and the loop not end.
void Monkey::play(long inputs, int burst) {
    _shell.goToCourseMenu();
    noteQuiet();
    while (_inputs < inputs) {
        ++_bursts;
        goToSomeScreen();
        for (int n = 0; n < burst && _inputs < inputs; ++n) {
            giveInput();
            checkErrors("an uncaught error or a failed load");
        }
        wake();
        checkQuiet();
    }
}

// Expects the app to be at the course menu, or on its way there for the steps that wait. Some
// numbers share a way in (3 and 4, 5 and 6, 7 to 9), so those screens come up more often in the
// rotation. For the reward room, the course serves as the number of the toy or story, or picks the
// kind of actions.
void goToScreen(drive::Driver& app, int screen, unsigned course) {
    support::ShellPlayer shell(app);
    support::RewardPlayer reward(app);
    switch (screen) {
    case 0:
        break; // the course menu
    case 1:
        shell.tapWhenReady("main_btn");
        break;
    case 2:
        shell.tapWhenReady("main_btn");
        shell.tapWhenReady("ParentsZone_btn");
        break;
    case 3:
    case 4:
        shell.startCourse(course);
        break;
    case 5:
    case 6:
        shell.startCourseAt(course, CoursePart::Classroom);
        break;
    case 7:
    case 8:
    case 9:
        shell.startCourseAt(course, CoursePart::Game);
        break;
    case 10: {
        shell.startCourseAt(course, CoursePart::Game);
        const auto game = support::GamePlayer::forCourse(course, app);
        game->playToSummary();
        break;
    }
    case 11: {
        shell.startCourseAt(course, CoursePart::Game);
        const auto game = support::GamePlayer::forCourse(course, app);
        game->playToSummary();
        shell.tapWhenReady("ok_btn"); // into the course's ending
        break;
    }
    case 12:
        shell.openWordLibrary();
        break;
    case 13:
        shell.openWordTest();
        shell.tapWhenReady("finishChosen_btn");
        support::WordTestPlayer(app).playToResult();
        break;
    case 14:
        shell.openWordTest();
        break;
    case 15:
        shell.openWordTest();
        shell.tapWhenReady("finishChosen_btn");
        break;
    case 16:
        reward.enter();
        break;
    case 17:
        reward.enter();
        reward.openToyShelf();
        reward.openToy(static_cast<int>(course));
        break;
    case 18:
        reward.enter();
        reward.openStoryShelf();
        reward.openStory(static_cast<int>(course));
        break;
    default:
        reward.enter();
        reward.showActions(course == 2);
        break;
    }
}

void Monkey::goToSomeScreen() {
    // Set before the way is tried, so that a failure on it names the screen. The bursts count from
    // 1, so the first one goes to screen 1, and screen 0 comes when the count is a multiple of
    // screenCount.
    _lastInput = "the way to screen " + std::to_string(_bursts % screenCount);
    const auto course = static_cast<unsigned>(_chance() % 3 + 1);
    // The helpers throw errors of their own; passing them through fail adds the seed and the state
    // needed to repeat the run.
    try {
        goToScreen(_app, _bursts % screenCount, course);
    } catch (const std::exception& error) {
        fail(error.what());
    }
    _app.tick(static_cast<int>(_chance() % 100));
}

Point Monkey::somewhere() {
    std::uniform_real_distribution<double> x(-170, 1194), y(0, 768);
    // Braces evaluate from left to right, so x is drawn before y under every compiler and a seed
    // gives the same points.
    return {x(_chance), y(_chance)};
}

Point Monkey::someTarget() {
    const std::vector<drive::Driver::Target> targets = _app.targets();
    if (targets.empty()) {
        return somewhere();
    }
    return targets[_chance() % targets.size()].point;
}

void Monkey::giveInput() {
    ++_inputs;
    // Of 100 rolls, 45 give a tap, 10 a double tap, 10 a drag, 20 a key, 3 a text, 5 a sleep and 7
    // a wait.
    const auto roll = static_cast<int>(_chance() % 100);
    // One point in three lies anywhere; the others are on something that can be tapped.
    const auto pick = [&] { return _chance() % 3 == 0 ? somewhere() : someTarget(); };
    if (roll < 45) {
        const Point point = pick();
        _lastInput = fmt::format("tap {} {}", point.x, point.y);
        _app.tap(point);
    } else if (roll < 55) {
        const Point point = pick();
        const int gap = static_cast<int>(_chance() % 4);
        _lastInput = fmt::format("double tap {} {} with {} ticks between", point.x, point.y, gap);
        _app.tap(point);
        _app.tick(gap);
        _app.tap(point);
    } else if (roll < 65) {
        const Point from = pick();
        Point at = from;
        _lastInput = fmt::format("drag from {} {}", from.x, from.y);
        _app.down(from);
        for (int steps = static_cast<int>(_chance() % 8); steps > 0; --steps) {
            // Half of the moves jump anywhere, the others go on by a small step: three of these
            // take 100, 100 to 130, 79. With no steps at all, the drag is a press and release on
            // one spot.
            at = _chance() % 2 == 0 ? somewhere() : at + Point{10, -7};
            _app.move(at);
            _app.tick(static_cast<int>(_chance() % 3));
        }
        _app.up(at);
    } else if (roll < 85) {
        const Key key = allKeys.at(_chance() % allKeys.size());
        _lastInput = fmt::format("key {}", static_cast<int>(key));
        _app.key(key);
    } else if (roll < 88) {
        const char* text = texts.at(_chance() % texts.size());
        _lastInput = fmt::format("type {}", text);
        _app.type(text);
    } else if (roll < 93) {
        // Half of the sleeps are announced twice, and so is the waking, as the app has to bear
        // repeated notices.
        const int twice = static_cast<int>(_chance() % 2);
        const int asleep = static_cast<int>(_chance() % 120);
        _lastInput = fmt::format("sleep for {} ticks", asleep);
        _app.deactivate();
        if (twice) {
            _app.deactivate();
        }
        _asleep = true;
        _app.tick(asleep);
        wake();
        if (twice) {
            _app.activate();
        }
    } else {
        const int ticks = static_cast<int>(_chance() % 150);
        _lastInput = fmt::format("wait {} ticks", ticks);
        _app.tick(ticks);
    }
    if (_trace) {
        std::cerr << _inputs << " " << _app.state() << ": " << _lastInput << '\n';
    }
    _app.tick(static_cast<int>(_chance() % 6));
    if (_app.exited()) {
        ++_restarts; // the quit confirmation's yes
        // Without the restart, the next input would go to an app that has ended.
        _app.restart();
    }
}

// The flag lets this be called at any time: an app that is awake gets no second activation.
void Monkey::wake() {
    if (_asleep) {
        _app.activate();
        _asleep = false;
    }
}

bool Monkey::atCourseMenu() {
    // The state alone is not enough: a load may still be covering the menu, or the quit question
    // may be open on it.
    return _app.state() == ModuleEvent::CURRENT_SECONDARYUI_MODULE && !_app.find("loading_mc") &&
           !_app.shown("confirmation/no_btn");
}

// The order of the names is their priority, and at most one is tapped in a call, so the app can
// react before the next choice.
bool Monkey::tapFirstOf(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (_app.canTap(name)) {
            _app.tap(name);
            return true;
        }
    }
    return false;
}

void Monkey::goHome() {
    // With 10 ticks after each attempt, this allows 4000 ticks before the way back counts as lost.
    constexpr int patience = 400;
    for (int attempt = 0; attempt < patience; ++attempt) {
        if (_app.exited()) {
            ++_restarts;
            _app.restart();
        }
        const std::string state = _app.state();
        if (atCourseMenu()) {
            return;
        }
        if (_app.canTap("confirmation/no_btn")) {
            // The same question means two things: in a course, yes leaves it for the menu;
            // elsewhere the answer is no, to keep the app running.
            _app.tap(inCourse(state) ? "confirmation/yes_btn" : "confirmation/no_btn");
        } else if (state == ModuleEvent::CURRENT_MAINUI_MODULE) {
            tapFirstOf({"start_mc"});
        } else if (inCourse(state)) {
            // An open menu window is closed first, then the return button is tried. The Back key
            // is the last resort, when neither can be tapped.
            if (!tapFirstOf({"menuWindow_mc/close_btn", "menuFrame/return_btn"})) {
                _app.key(Key::Back);
            }
        } else if (state == ModuleEvent::CURRENT_WORD_MODULE) {
            tapFirstOf({"bg_mc", "close_btn"});
        } else if (state == ModuleEvent::CURRENT_EXAMINATION_MODULE) {
            tapFirstOf({"quitAll/yes_btn", "wordsChosen/quit_btn", "yes_btn", "game/back_btn",
                        "comfirm_btn", "close_btn"});
        } else if (state == ModuleEvent::CURRENT_REWARD_MODULE) {
            tapFirstOf({"getNew_mc/sure_btn", "tips_mc/close_btn", "back_btn", "close_btn"});
        } else if (state == ModuleEvent::CURRENT_PARENTS_MODULE) {
            tapFirstOf({"close_btn"});
        }
        _app.tick(10);
    }
    fail("no way back to the course menu");
}

void Monkey::noteQuiet() {
    _app.tick(250);
    _quietLists = keys().listNames();
    _quietWatches = watches();
    _quietLayers = layers();
    if (_trace) {
        std::cerr << fmt::format("quiet: lists {}, watches {}, layers {}\n", _quietLists,
                                 _quietWatches, _quietLayers);
    }
}

void Monkey::checkQuiet() {
    // A tap given before may still be on its way to another screen.
    for (int tries = 0; tries < 3 && (tries == 0 || !atCourseMenu()); ++tries) {
        goHome();
        _app.tick(250); // past the course menu's spoken invitation
    }
    if (!atCourseMenu()) {
        fail("the course menu does not stay");
    }
    // Read now and not noted at the start, because it follows the music setting at this moment.
    // The comparison is exact: the main music playing twice fails as well.
    const std::vector<std::string> music =
        progress().musicOn() ? std::vector<std::string>{mainMusic} : std::vector<std::string>{};
    // Comes before the comparisons, so that an error is reported itself and not by what it left
    // behind.
    checkErrors("an uncaught error or a failed load on the way back");
    if (engine::globalVolume() != 1) {
        fail(fmt::format("the sound is at {}", engine::globalVolume()));
    }
    if (_app.playingSounds() != music) {
        fail(fmt::format("playing: {}", _app.playingSounds()));
    }
    if (keys().listNames() != _quietLists) {
        fail(fmt::format("focus lists: {}, not {}", keys().listNames(), _quietLists));
    }
    if (watches() != _quietWatches) {
        fail(fmt::format("watches {}, not {}", watches(), _quietWatches));
    }
    if (layers() != _quietLayers) {
        fail(fmt::format("layers {}, not {}", layers(), _quietLayers));
    }
}

void Monkey::checkErrors(const std::string& what) {
    // Replaces the list of the check before, so the message of fail holds only what has come up
    // since then. Faults are added to the errors and count as much.
    _errors = _app.takeErrors();
    for (std::string& fault : _app.takeFaults()) {
        _errors.push_back(std::move(fault));
    }
    if (!_errors.empty()) {
        fail(what);
    }
}

// Never returns, so callers need no way out after it. The targets are those of the moment of
// failure and show what could still have been tapped.
void Monkey::fail(const std::string& what) {
    std::vector<std::string> targets;
    for (const drive::Driver::Target& target : _app.targets()) {
        targets.push_back(target.path);
    }
    throw std::runtime_error(fmt::format("monkey {}: {} after input {} (burst {}, last: {}), in "
                                         "the state {}; errors: {}; targets: {}",
                                         _seed, what, _inputs, _bursts, _lastInput, _app.state(),
                                         _errors, targets));
}

} // namespace journeys
