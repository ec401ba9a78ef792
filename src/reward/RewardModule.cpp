/*
 * Moves between three screens, the room and two shelves, each a separately loaded file with its
 * own controller. load fills _next, and arrive turns it into _shown after onClearAll has taken
 * down the old view, so on a move the old screen stays up while the new file loads. A set
 * _next.file means that a load is under way and makes goTo and the back request do nothing. Stop
 * and continue events from the main class reach the shown controller through active().
 */
#include "reward/RewardModule.h"

#include "reward/room/PlaceToyMain.h"
#include "reward/shelves/StoryToyMain.h"
#include "reward/shelves/ToysToyMain.h"

#include <algorithm>

namespace reward {

using namespace services;

namespace {

constexpr std::array files{"ToyRoom", "ToyRoom_Toys", "ToyRoom_Story"}; // in the order of Place

// Controller is deduced from the member function passed in, so callers name just the start method.
template <typename Controller>
std::unique_ptr<RewardView> started(void (Controller::*start)(engine::ClipPtr),
                                    const engine::ClipPtr& root) {
    auto controller = std::make_unique<Controller>();
    std::invoke(start, *controller, root);
    return controller;
}

} // namespace

void RewardModule::initGuideScene() {
    onClearAll();
    listenToMainClass();
    announceRewards();
    engine::LoadHandlers handlers;
    handlers.onProgress = [](std::size_t loaded, std::size_t total) {
        accessor().get_fun_loadingProgress(loadedPercent(loaded, total));
    };
    load(Place::Room, std::move(handlers));
}

void RewardModule::leaveFun() {
    _next = {};
    _shown.requests = {};
    if (_shown.controller) {
        _shown.controller->onDeleThis();
    }
}

void RewardModule::listenToMainClass() {
    // initGuideScene can run again on the same object, and a second set of listeners would handle
    // each event twice.
    if (!_moduleEvents.empty()) {
        return;
    }
    for (const char* event : {ModuleEvent::STOP_REWARD_MODULE, ModuleEvent::CONTINUE_REWARD_MODULE,
                              ModuleEvent::QUIT_REWARD_MODULE}) {
        _moduleEvents += mainClass().on(event, [this, event] { SoftwareStateEvent(event); });
    }
}

void RewardModule::SoftwareStateEvent(std::string_view event) {
    if (event == ModuleEvent::STOP_REWARD_MODULE) {
        stopFun();
    } else if (event == ModuleEvent::CONTINUE_REWARD_MODULE) {
        continueFun();
    } else if (event == ModuleEvent::QUIT_REWARD_MODULE) {
        quitFun();
    }
}

void RewardModule::announceRewards() {
    Earned earned{};
    // A reward counts as earned when all three parts are done: read and game without book gives
    // false.
    std::ranges::transform(
        progress().get_moduleLockArr(), earned.begin(),
        [](const PartFlags& entered) { return entered.read && entered.game && entered.book; });
    _toSave.onGetMessage();
    _toSave._messageMc.announce(earned);
    _toSave.onSaveMessage();
}

void RewardModule::goTo(Place place) {
    if (!_next.file) {
        load(place);
    }
}

void RewardModule::load(Place place, engine::LoadHandlers handlers) {
    handlers.onComplete = [this](const engine::ClipPtr& root) { arrive(root); };
    _next.place = place;
    _next.file = loadRewardFile(files.at(static_cast<std::size_t>(place)), std::move(handlers));
}

void RewardModule::arrive(const engine::ClipPtr& root) {
    // _shown.file is empty on the first arrival after initGuideScene, so initComHandler runs then
    // and not on later moves between screens.
    if (!_shown.file) {
        initComHandler();
    }
    onClearAll();
    // Emptying _next lets goTo accept the next request; _shown.place has to be set before
    // startController switches on it.
    _shown = std::exchange(_next, {});
    _shown.mask = drawSquare();

    engine::Container& layer = accessor().get_mc_theUnderlyingContainer();
    layer.add(root);
    layer.add(_shown.mask);
    root->setMask(_shown.mask);
    startController(root);
    _shown.requests += root->on(RewardEvent::back, [this] { onReturnBackEvent(); });
}

void RewardModule::startController(const engine::ClipPtr& root) {
    switch (_shown.place) {
    case Place::Room:
        onLoadToyRoomCompleteEvent(root);
        break;
    case Place::Toys:
        onLoadToysCompleteEvent(root);
        break;
    case Place::Stories:
        onLoadStoryCompleteEvent(root);
        break;
    }
}

void RewardModule::onLoadToyRoomCompleteEvent(const engine::ClipPtr& root) {
    _shown.controller = started(&PlaceToyMain::onPlaceToy, root);
    _shown.requests += root->on(RewardEvent::toys, [this] { onToyRoom_Toys(); });
    _shown.requests += root->on(RewardEvent::stories, [this] { onToyRoom_Stroy(); });
}

void RewardModule::onLoadToysCompleteEvent(const engine::ClipPtr& root) {
    _shown.controller = started(&ToysToyMain::onToysToy, root);
}

void RewardModule::onLoadStoryCompleteEvent(const engine::ClipPtr& root) {
    _shown.controller = started(&StoryToyMain::onStoryToy, root);
}

void RewardModule::onReturnBackEvent() {
    if (_next.file) {
        return;
    }
    // Must come before load(Place::Room), since active() returns null from then on and the shelf
    // could no longer be stopped.
    stopFun();
    if (_shown.place == Place::Room) {
        quitFun();
    } else {
        load(Place::Room);
    }
}

RewardView* RewardModule::active() const {
    // While the room loads, the shelf being left is already stopped, and a continue event must not
    // start it again. On the way from the room to a shelf, the room still answers.
    const bool roomLoading = _next.file && _next.place == Place::Room;
    return roomLoading ? nullptr : _shown.controller.get();
}

void RewardModule::stopFun() {
    if (RewardView* view = active()) {
        view->onStopGame();
    }
}

void RewardModule::continueFun() {
    if (RewardView* view = active()) {
        view->onPlayGame();
    }
}

void RewardModule::quitFun() {
    if (_shown.file) {
        mainClass().new_prevRemoveFun([this] { removeFun(); });
        mainClass().QuitModule();
    }
}

void RewardModule::onClearAll() {
    // Moving the view into a local empties _shown at once; its file and requests are released when
    // the function ends, after the controller has been stopped.
    const View dropped = std::exchange(_shown, {});
    if (dropped.controller) {
        dropped.controller->onStopGame();
        dropped.controller->onDeleThis();
    }
    if (dropped.mask) {
        dropped.mask->removeFromParent();
    }
}

} // namespace reward
