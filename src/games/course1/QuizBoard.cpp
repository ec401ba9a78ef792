/*
 * Plays the picture quiz, one drawn word a question. A press speaks the card's word and then goes
 * to praise or encourage. A wrong answer leads back to the same question. A right one leads
 * through the spoken sentence, the boy's jump and the scroll to the next question, or to the end
 * once the score clip is at its last frame. Each step is started by the callback of the one
 * before.
 */
#include "games/course1/QuizBoard.h"

#include <cmath>

namespace games::course1 {

namespace {

constexpr int cardCount = 3;
constexpr int cardPitch = 256;
// Both speeds must divide the 1024 units of the stage's width, as Band asks. backSpeed must also
// divide cardPitch, since the scroll ends when its length is exactly 0.
constexpr int backSpeed = 8;
constexpr int frontSpeed = 16;
constexpr std::string_view pages[] = {"pic_mc", "que_mc", "ans_mc"};

constexpr KeyRow keyRows[] = {
    {"click_mc1", {}, always(tipButton), always("click_mc2"), always(replayButton)},
    {"click_mc2", always("click_mc1"), always(tipButton), always("click_mc3"),
     always(replayButton)},
    {"click_mc3", always("click_mc2"), always(tipButton), {}, always(replayButton)},
    tipRow,
    replayRow,
};

} // namespace

QuizBoard::QuizBoard(engine::Clip& root, Shared& shared, engine::Callback onOver)
    : Board(root, shared, std::move(onOver), {cardCount, "$Game1_game2_", keyRows}),
      _boy(clip("boy_mc")), _pose(_boy.clip("mc")),
      _back(clip("back_mc"), clip("addMc1"), clip("addMc2"), backSpeed),
      _front(clip("flo_mc"), clip("addMc3"), clip("addMc4"), frontSpeed) {}

void QuizBoard::onGame2Init() {
    nextQuestion();
    focusFirstCard();
}

void QuizBoard::ask() {
    speakOwn("sound", _game2AnsNum, [this] { onAddGameEvent(true); });
}

void QuizBoard::onCardPressed() {
    // The last character gives the number: "click_mc3" gives 3. This reads one digit, so it holds
    // for up to nine cards.
    _game2moveNum = _clickMc->name().back() - '0';
    const int word = pressedWord();
    speakOwn("word", word, [this, word] { word == _game2AnsNum ? praise() : encourage(); });
}

void QuizBoard::nextQuestion() {
    _game2AnsNum = drawWord();
    deal({_game2AnsNum});
    for (const std::string_view page : pages) {
        clip(page).gotoAndStop(_game2AnsNum);
        // The answer page is set to its word now but stays hidden until onGame2SoundPlay shows it.
        clip(page).setVisible(page != "ans_mc");
    }
    clip(replayButton).play();
    ask();
}

void QuizBoard::praise() {
    onGetRightSound([this] { onGame2SoundPlay(); });
    _pose.gotoAndPlay("right");
    // Moved on before the jump, because onGame2BoyJump reads from it whether this was the last
    // question.
    clip("score_mc").nextFrame();
}

void QuizBoard::encourage() {
    onGetWrongSound([this] { onGetBackGame2(false); });
    _pose.gotoAndPlay("wrong");
}

void QuizBoard::onGame2SoundPlay() {
    speakOwn("sound", _game2AnsNum, [this] { onGame2BoyReady(); });
    _pose.gotoAndStop(1);
    _clickMc->gotoAndStop(1);
    // Hidden but not forgotten: the jump still needs the card's x.
    _clickMc->hide();
    clip("ans_mc").show();
}

void QuizBoard::onGame2BoyReady() {
    for (const std::string_view page : pages) {
        clip(page).hide();
    }
    for (int number = 1; number <= cardCount; ++number) {
        card(number).hide();
    }
    _pose.gotoAndStop("jump");

    // With the boy at (100, 500) and the card at x 612, half is 256, and the jump passes through
    // (356, 344) and lands at (612, 500). It takes 0.3 seconds to card 1 and 0.5 to card 3.
    const double half = std::trunc(std::abs(_boy.x() - _clickMc->x()) / 2);
    _jump = engine::animate(_boy, {.seconds = 0.2 + 0.1 * _game2moveNum,
                                   .ease = engine::Ease::QuadOut,
                                   .x = _clickMc->x(),
                                   .y = _boy.y(),
                                   .through = engine::Point{_boy.x() + half, _boy.y() - half + 100},
                                   .onDone = [this] { onGame2BoyJump(); }});
}

void QuizBoard::onGame2BoyJump() {
    _pose.gotoAndStop(1);
    // After the last question nothing scrolls, and the board ends when the sound does.
    if (clip("score_mc").atLastFrame()) {
        speak("$down_game2", [this] { finish(); });
        return;
    }
    speak("$down_game2");
    _game2moveLength = cardPitch * _game2moveNum;
    runScroll();
}

void QuizBoard::runScroll() {
    _scroll = services::onTick([this] { onGame2MoveEvent(); });
}

void QuizBoard::onGame2MoveEvent() {
    _back.step();
    _front.step();
    // He moves at the back band's speed and so keeps his place on it, while the front band passes
    // twice as fast.
    _boy.setX(_boy.x() - backSpeed);
    // For card 2 the length starts at 512 and takes 64 ticks.
    _game2moveLength -= backSpeed;
    if (_game2moveLength == 0) {
        // The ticks stop here, or the length would go below 0 and the scroll would not end.
        _scroll = {};
        onGetBackGame2(true);
    }
}

void QuizBoard::onGetBackGame2(bool scrolled) {
    _pose.gotoAndStop(1);
    endAnswer();
    if (scrolled) {
        nextQuestion();
    } else {
        onAddGameEvent(true);
    }
    // Comes last because it looks at whether card 1 is visible, and after a scroll the cards are
    // hidden until nextQuestion deals.
    focusFirstCard();
}

} // namespace games::course1
