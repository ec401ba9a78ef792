/*
 * Lets the child turn eight cards in any order and lays their characters in slots 1 to 8. A turn
 * runs from turn() through the card's movie and its voice to place(), which either opens the input
 * again or starts the review. _currentNum is the first empty slot, so the slots below it are the
 * ones that can speak. Characters are kept nowhere but in the frames of the cards and slots.
 */
#include "games/course3/Game1.h"

#include "games/course3/Game_3_Handler.h"

namespace games::course3 {

using namespace services;

namespace {

constexpr int cardCount = 8;
// Frames 1 to 8 show characters, and frame 9 shows none.
constexpr int emptyFrame = cardCount + 1;
constexpr int framesBetweenSlots = 25;

} // namespace

void Game1::initGameScene() {
    resetTurningCard();
    _sceneMc->clip("end_num").gotoAndStop(1);
    std::vector<int> characters;
    ExtractArray::randomArr(characters, cardCount, 1, cardCount);
    for (int number = 1; const int character : characters) {
        numbered("aim", number).gotoAndStop(1);
        numbered("card", number).gotoAndStop(character);
        numbered("end", number++).gotoAndStop(emptyFrame);
    }
    listenToSlots();
    inputOn();
}

void Game1::stopFun() {
    SubGame::stopFun();
    // Slot clicks are held apart from _input, so they are dropped here and made again in
    // continueFun().
    _slotClicks = {};
}

void Game1::continueFun() {
    SubGame::continueFun();
    // After the eighth card _currentNum is 9 and place() has dropped the slot clicks; resuming
    // during the review must not bring them back.
    if (_currentNum <= cardCount) {
        listenToSlots();
    }
}

void Game1::listen() {
    engine::Node& helpButton = _sceneMc->child("help_btn");
    std::vector<KeyData> items{{helpButton, "01", [this] { help(); }}};
    _input += helpButton.onPress([this] { help(); });
    for (int number = 1; number <= cardCount; ++number) {
        engine::Clip& decoration = numbered("aim", number);
        _input += decoration.onPress([this, &decoration] { animate(decoration); });
        // turn() hides a card for good, so a turned card gets neither a key nor a press.
        if (engine::Clip& card = numbered("card", number); card.visible()) {
            items.emplace_back(card, "02", [this, &card] { turn(card); });
            _input += card.onPress(items.back().callBackFun);
        }
    }
    // Only filled slots get a key: with _currentNum at 4 these are slots 1 to 3.
    for (int slot = 1; slot < _currentNum; ++slot) {
        items.emplace_back(numbered("end", slot), "03", [this, slot] { saySlot(slot); });
    }
    _input += keys().hold({"quitConsultKey", 1, std::move(items)});
}

void Game1::listenToSlots() {
    for (int slot = 1; slot <= cardCount; ++slot) {
        _slotClicks += numbered("end", slot).onClick([this, slot] { saySlot(slot); });
    }
}

void Game1::help() const {
    _parentClass.tempSoundHandler("$_mp3_game_help_3_1");
}

void Game1::animate(engine::Clip& decoration) {
    // One _decoration serves all these clips, so the last one that moved is set back here without
    // relying on its own end callback.
    if (_targetMc) {
        _targetMc->gotoAndStop(1);
    }
    _targetMc = &decoration;
    decoration.gotoAndPlay(2);
    _decoration.start(decoration, [&decoration] { decoration.gotoAndStop(1); });
}

void Game1::turn(engine::Clip& card) {
    const int character = card.frame();
    card.hide();
    inputOff();
    _parentClass.addClickNum();
    // place() takes this clip's last frame as the end of the game, so it must step exactly once
    // for each card.
    _sceneMc->clip("end_num").nextFrame();
    GameSoundsHandler::effectOfSound("$_game_end_mp3_1");
    // Badges count words from 0 and frames count from 1, so character 5 has badge 4.
    progress().renewBadgeType(badgeKey(courseNumber - 1, static_cast<unsigned>(character) - 1,
                                       DataStringType::WordStock_Badge_Game));

    engine::Clip& turning = _sceneMc->clip("card_mc");
    // Besides testing for the end, this puts the face on the turning card when the movie reaches
    // its label.
    const auto turned = [&turning, character] {
        if (turning.frameLabel() == "show_label") {
            turning.clip("card_mc").gotoAndStop(character);
        }
        return turning.atLastFrame();
    };
    playUntil(turning, turned, [this, character] {
        say(character);
        afterVoice([this, character] { place(character); });
    });
}

void Game1::place(int character) {
    resetTurningCard();
    numbered("end", _currentNum++).gotoAndStop(character);
    if (_sceneMc->clip("end_num").atLastFrame()) {
        _slotClicks = {};
        review(1);
    } else {
        inputOn();
    }
}

// Calls itself through callbacks, once for each slot and once more with 9, which only waits out
// the last pause and leaves the game.
void Game1::review(int slot) {
    waitFor([frames = 0]() mutable { return ++frames == framesBetweenSlots; },
            [this, slot] {
                if (slot > cardCount) {
                    _parentClass.nextLabelHandler();
                    return;
                }
                if (slot > 1) {
                    // The glow moves along: the slot before loses it as this one gets it.
                    numbered("end", slot - 1).setFilters({});
                }
                FiltersHandler::FilterGlede(numbered("end", slot), 0xFF0000, 1, 10, 10, 10);
                saySlot(slot);
                afterVoice([this, slot] { review(slot + 1); });
            });
}

void Game1::saySlot(int slot) const {
    // An empty slot stands on frame 9, which is no character, so a click on it is ignored.
    if (slot < _currentNum) {
        say(numbered("end", slot).frame());
    }
}

void Game1::say(int character) const {
    _parentClass.tempSoundHandler(wordSound(courseNumber, static_cast<unsigned>(character)));
}

void Game1::resetTurningCard() const {
    _sceneMc->clip("card_mc").gotoAndStop(1);
    // The inner clip is emptied too, or the next turn would begin with the last character on show.
    _sceneMc->clip("card_mc/card_mc").gotoAndStop(emptyFrame);
}

} // namespace games::course3
