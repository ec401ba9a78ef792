/*
 * Asks the chosen words one by one in mixed order and judges the fish that the child catches. The
 * end of the intro starts the first question: a head sound plays, then the question is spoken and
 * a timer begins to add fish. Enough right catches stop the timer and play a closing sound, whose
 * end brings the next question or finishes the level. Callbacks at the end of sounds drive this
 * sequence, so pausing has to stop the sounds together with the timer, the intro and the fish.
 */
#include "examination/play/Level.h"

#include "examination/common/Events.h"
#include "examination/common/ExaminationDispather.h"
#include "services/random/RandomChoose.h"

#include <fmt/core.h>

namespace examination {

namespace {

constexpr engine::Rect fishMask{0, 0, 1025, 768};
constexpr double laneTop = 168;
constexpr double laneHeight = 440;

} // namespace

Level::Level(const WordFlags& selection, Rules rules)
    : IActiveModule(fmt::format("level{}", rules.number)), _rules(rules),
      _randomQueationArr(flagged(selection)) {
    services::mixAll(_randomQueationArr, true);

    engine::Clip& wordTips = addPart("wordTips_mc", "$_wordTipsMc_examinationModule");
    wordTips.clip("words_mc").gotoAndStop(rules.number);
    onTouch(wordTips, [this] { speak(_wordTipsSound, _rules.tipSound); });

    _fishLayer->setTouchable(false);
    _fishLayer->setMask(engine::Shape::rectangle(fishMask, {0, 0}));
    add(_fishLayer);

    _reSound = &addPart("reSound_mc", "$_reSound_mc_examinationModule");
    _reSound->setPosition(ConfigConst::SPEAKER_POSITION);
    _reSound->gotoAndStop(1);
    _listeners += _reSound->onClick([this] {
        // Frame 1 means that the question is not being spoken: soundQuestion moves the clip on,
        // and the end of the sound brings it back. Clicks in between do nothing.
        if (_reSound->frame() == 1) {
            ExaminationDispather::soundPublicClickEffect();
            soundQuestion();
        }
    });
    setAsking(false);

    _percents = &addPart("percents_mc", "$_percentsShowing_examinationModule");
    _percents->setInputEnabled(false);
    showDigits(_percents->clip("totalPercent_mc"),
               static_cast<unsigned>(_randomQueationArr.size()));
    showDigits(_percents->clip("currentPercent_mc"), 0);

    _intro = &addPart("intro_mc", fmt::format("$_baoguan{}_examinationModule", rules.number));
    _introWatch.start(*_intro, [this] { endIntro(); });
    // Closes the whole level to input until endIntro opens it. The fish and the speaker have their
    // own switch in setAsking, which waits for the question.
    setChildrenTouchable(false);
}

void Level::dispose() {
    _listeners = {};
    _introWatch.cancel();
    _addFishedTimeHandler.reset();
    for (services::ControlSound* lane : lanes()) {
        lane->gc();
    }
    // Empties the member before the fish are disposed of; the swimmers and their listeners go when
    // the loop ends.
    for (const Swimmer& swimmer : std::exchange(_swimmers, {})) {
        swimmer.fish->dispose();
    }
}

void Level::halt() {
    _introWatch.pause();
    setChildrenTouchable(false);
    if (_addFishedTimeHandler) {
        _addFishedTimeHandler->stopTimer();
    }
    for (services::ControlSound* lane : lanes()) {
        lane->pauseSound();
    }
    for (const Swimmer& swimmer : _swimmers) {
        swimmer.fish->private_pause();
    }
}

void Level::goOn() {
    _introWatch.resume();
    // _intro is set only while the intro runs, and a resume during it must not open the level
    // early.
    setChildrenTouchable(_intro == nullptr);
    if (_addFishedTimeHandler) {
        _addFishedTimeHandler->startTimer();
    }
    for (services::ControlSound* lane : lanes()) {
        lane->continueSound();
    }
    for (const Swimmer& swimmer : _swimmers) {
        swimmer.fish->private_resume();
    }
}

// Pausing, resuming and disposing all go through this list, so a new lane has to be added here as
// well.
std::array<services::ControlSound*, 6> Level::lanes() {
    return {&_questionHeadSound, &_questionSound, &_wordTipsSound,
            &_wordsSound,        &_tipsSound,     &_replySound};
}

engine::Clip& Level::addPart(std::string name, std::string_view symbol) {
    const engine::ClipPtr part = engine::createClip(symbol);
    part->setName(std::move(name));
    add(part);
    return *part;
}

void Level::endIntro() {
    std::exchange(_intro, nullptr)->removeFromParent();
    setChildrenTouchable(true);
    soundQuestionHeadSound();
}

void Level::soundQuestionHeadSound() {
    _currentQuestionStep_rightTimesNum = 0;
    // Needs at least one chosen word, as at() throws on an empty list.
    _question = cargoFor(_randomQueationArr.at(_currentQuestionStep_num));
    speak(_questionHeadSound,
          fmt::format("$_nextQuestion_level{}_mp3_examinationModule", _rules.number),
          [this] { startAsking(); });
}

void Level::startAsking() {
    setAsking(true);
    soundQuestion();
    _addFishedTimeHandler.emplace(ConfigConst::MIN_ADD_FISHED_TIME_NUM,
                                  ConfigConst::MAX_ADD_FISHED_TIME_NUM, engine::frameRate,
                                  [this] { addOneFish(); });
    _addFishedTimeHandler->startTimer();
}

void Level::soundQuestion() {
    speak(_questionSound, _question.sound(), [this] { _reSound->gotoAndStop(1); });
    _wordTipsSound.runEndFunImmediately(false);
    _reSound->nextFrame();
}

void Level::setAsking(bool asking) {
    _fishLayer->setChildrenTouchable(asking);
    _reSound->setTouchable(asking);
}

void Level::addOneFish() {
    unsigned alive = 0;
    bool rightOneSwims = false;
    for (const Swimmer& swimmer : _swimmers) {
        // Only live fish count, including any left from the previous question; caught ones take up
        // no place.
        alive += swimmer.fish->alive() ? 1 : 0;
        rightOneSwims |= swimmer.fish->alive() && swimmer.fish->fishType() == _question.word;
    }
    if (alive >= ConfigConst::MAX_FISHES) {
        return;
    }
    // While a live fish carries the answer, no second one is added. Otherwise the new fish is the
    // answer about half the time.
    const Cargo cargo = !rightOneSwims && engine::random() > 0.5 ? _question : drawWrongCargo();
    const bool rightwards = engine::random() > 0.5;
    const auto fish = std::make_shared<Fish>(
        cargo.word, cargo.phrase, rightwards ? Fish::Direction::Right : Fish::Direction::Left);
    // Starts exactly on an edge, which Fish::step still counts as on the stage, at a height
    // between 168 and 608.
    fish->setPosition(
        {rightwards ? 0 : engine::stage().area().width, laneTop + engine::random() * laneHeight});
    _fishLayer->add(fish);

    // The handlers keep this iterator, so the container must leave it valid when other swimmers
    // are added or erased.
    const auto swimmer = _swimmers.insert(_swimmers.end(), {fish});
    swimmer->listeners += fish->onPress([this, swimmer] { onChooseFish(*swimmer->fish); });
    swimmer->listeners += fish->on(GameEvent::REMOVE_FISHE_EVENT, [this, swimmer] {
        swimmer->fish->dispose();
        swimmer->fish->removeFromParent();
        // Has to be the last step, since it destroys the swimmer that the handler is working with.
        _swimmers.erase(swimmer);
    });
}

// Of six or more words at most one can sound like the question, so this ends.
Level::Cargo Level::drawWrongCargo() const {
    Words pool = _randomQueationArr;
    // With the word itself gone, only one that sounds like it is drawn again: of 6 words 5 remain,
    // and at least 4 of them will do.
    std::erase(pool, _question.word);
    for (;;) {
        const Cargo cargo = cargoFor(pool.at(services::randomIndex(pool.size())));
        if (!soundAlike(cargo, _question)) {
            return cargo;
        }
    }
}

void Level::onChooseFish(Fish& fish) {
    // A second press on a caught fish must not add another right catch.
    if (!fish.alive()) {
        return;
    }
    speak(_wordsSound, Cargo{fish.fishType(), fish.specialfishType()}.sound());
    _wordTipsSound.runEndFunImmediately(false);
    if (fish.fishType() == _question.word) {
        speak(_tipsSound, "$_answerRightMp3_examinationModule");
        fish.showRightMovie();
        // The count rises by one and passing closes the fish to touch, so it meets the limit
        // exactly: with a limit of 2, the second right catch passes.
        if (++_currentQuestionStep_rightTimesNum == _rules.catchesToPass) {
            passQuestion();
        }
    } else {
        speak(_tipsSound, "$_answerWrongMp3_examinationModule");
        fish.showWrongMovie();
    }
    ExaminationDispather::soundPublicClickEffect();
}

void Level::passQuestion() {
    setAsking(false);
    _addFishedTimeHandler.reset();
    for (const Swimmer& swimmer : _swimmers) {
        // Sends the fish still swimming off at 15 units a frame instead of 5; caught ones keep the
        // pace of their own phases.
        swimmer.fish->changeSpeed();
    }
    speak(_replySound, "$_stepPassed_mp3_examinationModule", [this] { nextQuestion(); });
    // The step still belongs to the question just passed and counts from 0, so the first pass
    // shows 1.
    showDigits(_percents->clip("currentPercent_mc"),
               static_cast<unsigned>(_currentQuestionStep_num) + 1);
    passed(_question.word);
}

void Level::nextQuestion() {
    // With 6 words the steps run from 0 to 5, and the sixth pass finishes the level.
    if (++_currentQuestionStep_num == _randomQueationArr.size()) {
        // The owner disposes of the level while handling this event, so nothing here may touch the
        // level afterwards.
        send(GameEvent::FINISHED_LEVEL_EVENT);
    } else {
        soundQuestionHeadSound();
    }
}

} // namespace examination
