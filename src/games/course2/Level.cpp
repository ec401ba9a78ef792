/*
 * Runs a level as a chain of callbacks, in which the end of a movie, a sound or a delay starts the
 * next step. A derived level supplies the word order, the layout and the key items, and reports
 * each answer through beginAnswer(), motionOver() and reply(). When the last part of an answer is
 * over, the flow goes either to the next question or back to the same one. The callbacks hold a
 * bare `this`, so dispose() has to stop what is pending before the level goes.
 */
#include "games/course2/Level.h"

#include "games/course2/GameDispather.h"
#include "games/course2/GameEvent.h"

#include <fmt/core.h>

namespace games::course2 {

using namespace services;

namespace {

constexpr std::size_t replyCount = 15;

} // namespace

Level::Level(engine::ClipPtr content, int number, SoundName questionSound, FocusLists focusLists)
    : _content(std::move(content)), _number(number), _soundName(questionSound),
      _focusLists(focusLists) {
    // The derived part is not built yet, so nothing called from here may reach initContent() or
    // another pure virtual method; those are first needed after the guide movie.
    startHeadMovie();
}

void Level::dispose() {
    // clearForStartEndMovie() leaves the movie alone, so it is cancelled separately.
    _movie.cancel();
    clearForStartEndMovie();
    for (ControlSound* player : players()) {
        player->gc();
    }
    // clip() goes through this pointer, so no callback may run after it is cleared.
    _content = nullptr;
}

int Level::wordAt(int position) const {
    // The list is empty until initContent() has returned, and at() throws for that as for any
    // other position out of range.
    return _questionIndex_arr.at(static_cast<std::size_t>(position));
}

std::vector<int> Level::drawOptions(std::optional<int> barred) const {
    std::vector<int> options = _questionIndex_arr;
    // An empty optional equals no int, so without a barred word only the answer is removed. Of
    // eight words seven are left, or six with a barred one, which is enough for the three wrong
    // options.
    std::erase_if(options, [&](int word) { return word == answer() || word == barred; });
    mixAll(options, true).resize(optionCount - 1);
    options.insert(options.begin(), answer());
    // The first mixing chose the wrong words; this one moves the answer away from the front, where
    // it was just inserted.
    return mixAll(options, true);
}

engine::Clip& Level::piece(std::string_view kind, int number) const {
    return clip(fmt::format("wordsContainer_sp/{}{}_mc", kind, number));
}

engine::Callback Level::unlessPaused(engine::Callback action) {
    return [this, action = std::move(action)] {
        // The flag is read when the action fires, not when it is wrapped, and a tap during a pause
        // is dropped, not kept for later.
        if (!_ifStoped) {
            action();
        }
    };
}

void Level::listen(engine::Node& button, engine::Callback action) {
    _listeners += button.onClick(unlessPaused(std::move(action)));
}

KeyData Level::replayItem(std::string group) {
    return {clip("resound_mc"), std::move(group), [this] { replay(); }};
}

KeyData Level::tipsItem(std::string group) {
    return {_content->child("tips_btn"), std::move(group), [this] { tips(); }};
}

void Level::beginAnswer(bool right, int motions) {
    _tipsSound.runEndFunImmediately(false);
    GameDispather::getInstance().soundPublicClickEffect();
    // A second answer would overwrite _right and _unfinished while the first is still being played
    // out.
    disabledControl();
    ++_answerTimes;
    _right = right;
    // The extra one is the spoken reply, which also ends in motionOver(). With one motion the
    // count starts at 2, with two at 3.
    _unfinished = motions + 1;
}

void Level::motionOver() {
    // The reply and the motions may end in any order; the last of them settles the answer.
    if (--_unfinished > 0) {
        return;
    }
    if (_right) {
        // The controls stay off here, through the rest and the next question's sound, until
        // soundQuestion() gives them back.
        onCorrectReplyOver();
    } else {
        onIncorrectReplyOver();
        // This comes after the hook because focusItems() reads the state that the hook changes,
        // such as the words that Level1 hides.
        enabledControl();
    }
}

void Level::repeatQuestion(engine::Callback then) {
    _repeatSound.attachAndStartSound(questionSymbol(), std::move(then));
}

void Level::reply() {
    _replySound.runEndFunImmediately(false);
    _replySound.attachAndStartSound(
        fmt::format("{}{}.wav", _right ? 'r' : 'w', randomIndex(replyCount) + 1),
        [this] { motionOver(); });
}

void Level::play(engine::Clip& actor, const std::string& from, const std::string& to,
                 engine::Callback then) {
    actor.gotoAndPlay(from);
    _enterFrameListener.listen(actor, to, std::move(then));
}

void Level::react(engine::Clip& actor, engine::Callback then) {
    const std::string reaction = _right ? "right" : "wrong";
    play(actor, reaction, reaction + "Ended", std::move(then));
}

void Level::playMovie(std::string_view movie, engine::Callback then) {
    _content->gotoAndStop(fmt::format("{}_level{}", movie, _number));
    engine::Clip& film = clip(fmt::format("{}_mc", movie));
    film.gotoAndPlay(2);
    _movie.start(film, std::move(then));
    // While the movie plays, the pictures of what follows it are drawn: the guide movie, the
    // questions, or the next level's head movie.
    const std::string next = movie == "headMovie" ? fmt::format("guideMovie_level{}", _number)
                             : movie == "guideMovie"
                                 ? fmt::format("content_level{}", _number)
                                 : fmt::format("headMovie_level{}", _number + 1);
    // A last level has no successor, so the label worked out above need not exist.
    if (_content->hasLabel(next)) {
        _content->paintAhead(next);
    }
}

void Level::playSkippableMovie(std::string_view movie, const char* focusList,
                               engine::Callback then) {
    // The end of the film and the skip button share this step. Input is dropped before then()
    // runs, because then() fills the same _listeners and _focusList for the next part and would
    // lose them otherwise.
    const auto end = [this, then = std::move(then)] {
        _movie.cancel();
        dropInput();
        then();
    };
    playMovie(movie, end);

    engine::Node& button = _content->child("skip_btn");
    const engine::Callback skip = unlessPaused([end] {
        GameDispather::getInstance().soundPublicClickEffect();
        end();
    });
    _listeners += button.onPress(skip);
    _focusList = keys().hold({focusList, 0, {{button, "type0", skip}}});
}

void Level::startHeadMovie() {
    playSkippableMovie("headMovie", _focusLists.headMovie, [this] { startGuideMovie(); });
}

void Level::startGuideMovie() {
    playSkippableMovie("guideMovie", _focusLists.guideMovie, [this] { startQuestionPart(); });
}

void Level::startQuestionPart() {
    _content->gotoAndStop(fmt::format("content_level{}", _number));
    listen(clip("resound_mc"), [this] { replay(); });
    listen(_content->child("tips_btn"), [this] { tips(); });
    // The order must be stored before layOutQuestion(), which asks for answer(); inside
    // initContent() itself answer() can't be used yet.
    _questionIndex_arr = initContent();
    layOutQuestion();
    soundQuestion();
}

void Level::clearForStartEndMovie() {
    _enterFrameListener.dispose();
    _tipsSound.runEndFunImmediately(false);
    _delayHandler.reset();
    dropInput();
}

void Level::soundQuestion() {
    disabledControl();
    // Leaving frame 1 marks the question as sounding: replay() does nothing until the callback has
    // stepped back.
    clip("resound_mc").nextFrame();
    _tipsSound.runEndFunImmediately(false);
    _questionSound.attachAndStartSound(questionSymbol(), [this] {
        enabledControl();
        clip("resound_mc").prevFrame();
    });
}

void Level::replay() {
    if (clip("resound_mc").frame() == 1) {
        GameDispather::getInstance().soundPublicClickEffect();
        soundQuestion();
    }
}

void Level::tips() {
    GameDispather::getInstance().soundPublicClickEffect();
    _tipsSound.runEndFunImmediately(false);
    _tipsSound.attachAndStartSound(fmt::format("$_tips{}_mp3_game2", _number));
}

// The two clips govern clicks and the focus list governs keys, so both are switched together here
// and in enabledControl().
void Level::disabledControl() {
    clip("wordsContainer_sp").setInputEnabled(false);
    clip("resound_mc").setInputEnabled(false);
    _focusList = {};
}

void Level::enabledControl() {
    clip("wordsContainer_sp").setInputEnabled(true);
    clip("resound_mc").setInputEnabled(true);
    std::vector<KeyData> items = focusItems();
    for (KeyData& item : items) {
        // Derived levels hand over plain actions; the pause check is added here for keys, as
        // listen() adds it for clicks.
        item.callBackFun = unlessPaused(std::move(item.callBackFun));
    }
    _focusList = keys().hold({_focusLists.questionPart, 0, std::move(items)});
}

void Level::onCorrectReplyOver() {
    clip("stepNum_mc").nextFrame();
    _delayHandler.emplace(1, engine::frameRate, [this] { nextQuestion(); });
    _delayHandler->startTimer();
}

void Level::nextQuestion() {
    _delayHandler.reset();
    // The index has not moved yet, so the hook still sees the question that was just answered.
    onDelayOver();
    // After the eighth question the index is 8, for which wordAt() has no entry, so nothing may
    // ask for answer() from here on.
    if (++_currentQuestionIndex == wordCount) {
        clearForStartEndMovie();
        playMovie("endMovie", [this] { send(GameEvent::FINISHED_LEVEL_EVENT); });
    } else {
        layOutQuestion();
        soundQuestion();
    }
}

void Level::dropInput() {
    _listeners = {};
    _focusList = {};
}

std::string Level::questionSymbol() const {
    return _soundName(courseIndex, static_cast<unsigned>(answer()));
}

std::array<ControlSound*, 4> Level::players() {
    return {&_tipsSound, &_questionSound, &_replySound, &_repeatSound};
}

} // namespace games::course2
