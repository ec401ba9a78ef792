/*
 * Drives a shelf from its tiles to an opened item and back. An earned tile unbinds the tiles and
 * loads its file; on arrival the child class starts the item, and unload closes it before dropping
 * the file. `_itemOpen` guards the calls to the child class, and `_paused` carries a pause over to
 * an item that arrives later.
 */
#include "reward/shelves/Shelf.h"

namespace reward {

void Shelf::onInit(engine::ClipPtr root) {
    _mainMc = std::move(root);
    _getToyArr = record().toysArr();
    for (int number = 1; number <= courseCount; ++number) {
        tile(number).gotoAndStop(number);
        if (!hasEarned(_getToyArr, number)) {
            services::FiltersMain::onColor(tile(number), 0);
        }
    }
    offerTips(_names.emptySound);
    onAddEvent();
    setSideFrame(_names.sideFrameSuffix);
}

void Shelf::onAddEvent() {
    _controls = {};
    _controls += _mainMc->child("back_btn").onClick([this] { onBackClickEvent(); });
    for (int number = 1; number <= courseCount; ++number) {
        _controls += tile(number).onClick([this, number] { onTileClickEvent(number); });
    }
}

void Shelf::onTileClickEvent(int number) {
    if (!hasEarned(_getToyArr, number)) {
        sayTip(_names.lockedSound);
        return;
    }
    acknowledge();
    // The shelf's back button goes too, so no second load or exit can start from here while this
    // file is on its way.
    _controls = {};
    engine::LoadHandlers handlers;
    handlers.onComplete = std::bind_front(&Shelf::arrive, this, number);
    _player_loader = loadRewardFile(_names.file + std::to_string(number), std::move(handlers));
}

void Shelf::arrive(int number, const engine::ClipPtr& root) {
    setSideFrame("_game");
    overlay().insert(root, 0);
    startItem(number, root);
    _itemOpen = true;
    // The pause came during the load, so the item is started first and then paused.
    if (_paused) {
        pauseItem();
    }
}

void Shelf::backToTiles() {
    unload();
    onAddEvent();
}

void Shelf::unload() {
    // The flag falls before closeItem runs, so a repeated teardown does not close the item twice.
    if (std::exchange(_itemOpen, false)) {
        closeItem();
    }
    _player_loader = {};
}

void Shelf::onBackClickEvent() {
    acknowledge();
    _controls = {};
    _mainMc->send(RewardEvent::back);
}

void Shelf::onStopGame() {
    _paused = true;
    if (_itemOpen) {
        pauseItem();
    }
}

void Shelf::onPlayGame() {
    _paused = false;
    if (_itemOpen) {
        resumeItem();
    }
}

void Shelf::onDeleThis() {
    _toSound.onStopTipsSound();
    unload();
    _controls = {};
    _tipsClicks = {};
}

engine::Clip& Shelf::tile(int number) const {
    return _mainMc->clip(_names.tile + std::to_string(number));
}

} // namespace reward
