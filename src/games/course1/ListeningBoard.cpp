/*
 * Plays the listening board, where a spoken word has to be found among the cards. dealTargets
 * draws two words and asks for the first. A press brings the boy whose turn it is to the card and
 * speaks its word, and callbacks then lead through his reaction to onGetBackGame1. That return
 * step gives the touches back, asks for the second word, deals anew or finishes.
 */
#include "games/course1/ListeningBoard.h"

namespace games::course1 {

using namespace services;

namespace {

constexpr unsigned courseIndex = 0;

constexpr KeyRow keyRows[] = {
    {"click_mc1",
     always(replayButton),
     always(tipButton),
     {"click_mc2"},
     {"click_mc3", "click_mc4"}},
    {"click_mc2", {"click_mc1"}, always(tipButton), {}, {"click_mc4", "click_mc3"}},
    {"click_mc3",
     always(replayButton),
     {"click_mc1", "click_mc2"},
     {"click_mc4"},
     always(replayButton)},
    {"click_mc4",
     {"click_mc3", replayButton},
     {"click_mc2", "click_mc1"},
     {},
     always(replayButton)},
    tipRow,
    replayRow,
};

} // namespace

// The boys' home places are read here, before a press can move them.
ListeningBoard::ListeningBoard(engine::Clip& root, Shared& shared, engine::Callback onOver)
    : Board(root, shared, std::move(onOver), {4, "$Game1_game1_", keyRows}),
      _boys{{{&clip("boy_mc1"), clip("boy_mc1").position(), {-240, -160}},
             {&clip("boy_mc2"), clip("boy_mc2").position(), {50, -120}}}} {}

void ListeningBoard::onGame1Init() {
    focusFirstCard();
    dealTargets();
}

void ListeningBoard::ask() {
    clip("npc_mc").gotoAndStop("talk");
    speakOwn("word", _game1AnsNum, [this] { onAddGameEvent(true); });
}

void ListeningBoard::onAddGameEvent(bool on) {
    Board::onAddGameEvent(on);
    if (on) {
        clip("npc_mc").gotoAndStop(1);
    }
}

void ListeningBoard::onCardPressed() {
    const Boy& boy = _boys.at(_boyNum);
    // With the card at (500, 400), the first boy goes to (260, 240).
    boy.clip->setPosition(_clickMc->position() + boy.fromCard);
    boy.clip->raise();

    const int word = pressedWord();
    // Picking the deal's second target while the first is being asked counts as wrong.
    if (word != _game1AnsNum) {
        speakOwn("word", word, [this] { onGame1GetBoyWrong(); });
        return;
    }
    speakOwn("word", word, [this] { onGetRightSound([this] { onGame1GetBoyAction(); }); });
    // Words count from 1 but this index from 0, so word 1 gives 0.
    progress().renewBadgeType(badgeKey(courseIndex, static_cast<unsigned>(word) - 1, "game"));
}

void ListeningBoard::dealTargets() {
    _game1AnsNum = drawWord();
    _game1AnsNum2 = drawWord();
    deal({_game1AnsNum, _game1AnsNum2});
    clip(replayButton).play();
    ask();
}

void ListeningBoard::onGame1GetBoyAction() {
    clip("score_mc").nextFrame();
    _clickMc->hide();
    react("right", [this] { onGetBackGame1(); });
    // Changed after react, which picks the boy by _boyNum. A wrong answer leaves the turn with the
    // same boy.
    _boyNum = 1 - _boyNum;
}

void ListeningBoard::onGame1GetBoyWrong() {
    react("wrong", [this] { onGetWrongSound([this] { onGetBackGame1(); }); });
}

void ListeningBoard::react(const std::string& reaction, engine::Callback then) {
    clip("npc_mc").gotoAndStop(reaction);
    _reacting = _boys.at(_boyNum).clip;
    _reacting->gotoAndStop(reaction);
    // The reaction "right" is over at the label "rightStop".
    _toFrame.onFrame(*_reacting, {.label = reaction + "Stop"}, [this, then = std::move(then)] {
        // Cleared before the callback runs, as that may finish the game and destroy this board.
        _reacting = nullptr;
        then();
    });
}

void ListeningBoard::onGetBackGame1() {
    // Read now, because endAnswer forgets the pressed card.
    const bool right = pressedWord() == _game1AnsNum;
    endAnswer();
    clip("npc_mc").gotoAndStop(1);
    for (const Boy& boy : _boys) {
        boy.clip->gotoAndStop(1);
        boy.clip->setPosition(boy.home);
    }
    focusFirstCard();

    if (clip("score_mc").atLastFrame()) {
        finish();
    } else if (!right) {
        onAddGameEvent(true);
    } else if (_game1AnsNum == _game1AnsNum2) {
        // With targets 3 and 7, the two still differ after the first right answer, so 7 becomes
        // current and is asked. After the second both are 7, and new cards are dealt.
        dealTargets();
    } else {
        _game1AnsNum = _game1AnsNum2;
        ask();
    }
}

} // namespace games::course1
