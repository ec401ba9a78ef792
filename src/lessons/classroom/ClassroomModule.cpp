/*
 * Takes the child through three files, introduction, lesson and review, and then on to the game.
 * The load method shows a file and calls the stage's start method, and the end of a stage asks for
 * the next file. The stages share the sound player and the key lists. Statistics are written at a
 * pause and at the handover.
 */
#include "lessons/classroom/ClassroomModule.h"

namespace lessons {

using namespace services;

namespace {

constexpr unsigned longestVisitSeconds = 3600;

} // namespace

void ClassroomModule::initClassroomAnimation() {
    _keys.showFrameButtons();
    _readNum = mainClass().get_uint_currentCourse();
    silence();
    _addItemsTimer.PlayTimerHandler(longestVisitSeconds);
    _endProportionArr.reset();
    _stopBol = false;
    // Without this reset, leaving after an earlier handover would let a sound play on.
    _handedOver = false;
    progress().ModuleLockHandler(_readNum - 1, DataStringType::WordStock_Badge_Read, true);
    load("ClassroomImportAnimation", &ClassroomModule::startAnimationEvent);
}

void ClassroomModule::load(const char* file, Stage start) {
    accessor().get_fun_loadingShow();
    _loadSwf.SwfLoadHandler(coursePath(_readNum, file), [this, start](auto root, auto unload) {
        accessor().get_fun_removeLoading();
        accessor().get_fun_removePrev();
        _removeFun = unload;
        // The previous file is removed above, before this file's function becomes the pending one;
        // _removeFun keeps a copy for handOver.
        mainClass().new_prevRemoveFun(unload);
        (this->*start)(root);
        // A file that arrives during a pause waits for the resume.
        setPaused(_stopBol);
    });
}

void ClassroomModule::startAnimationEvent(const engine::ClipPtr& root) {
    accessor().get_fun_gotoSideFrameHandler(ModuleEvent::CURRENT_LEARN_MODULE);
    _intro.start(*root, [this] { load("ClassroomLearn", &ClassroomModule::startLearnEvent); });
}

void ClassroomModule::startLearnEvent(const engine::ClipPtr& root) {
    accessor().get_fun_gotoSideFrameHandler(std::string(ModuleEvent::CURRENT_LEARN_MODULE) + "1");
    _lesson.emplace(
        root, _readNum - 1, _temporarySounds, _keys,
        Lesson::Handlers{.onTaught = [this](unsigned index) { _endProportionArr.set(index); },
                         .onContinue = [this] { continueClick(); }});
}

void ClassroomModule::continueClick() {
    // The stage's key items call into the lesson, so they are replaced before it is destroyed.
    _keys.showFrameButtons();
    _lesson.reset();
    silence();
    accessor().clickSoundHandler();
    load("ClassroomComAnimation", &ClassroomModule::startComAnimationEvent);
}

void ClassroomModule::startComAnimationEvent(const engine::ClipPtr& root) {
    _review.emplace(root, _readNum - 1, _temporarySounds, _keys, [this] { handOver(); });
}

void ClassroomModule::handOver() {
    // Set before the module is switched, because leaveFun reads it.
    _handedOver = true;
    accessor().clickSoundHandler();
    _keys.showFrameButtons();
    writeStatistics();
    mainClass().SecondarySelectTypeFun(ModuleEvent::LOAD_GAME_MODULE, _removeFun);
}

void ClassroomModule::stopFun() {
    setPaused(true);
    writeStatistics();
}

void ClassroomModule::continueFun() {
    setPaused(false);
}

// Besides pause and resume, load calls this after a stage has started, so that a lesson or review
// just made takes over the current state.
void ClassroomModule::setPaused(bool paused) {
    _stopBol = paused;
    if (paused) {
        _addItemsTimer.StopTimer();
    } else {
        _addItemsTimer.StartTimer();
    }
    if (_lesson) {
        _lesson->setPaused(paused);
    }
    if (_review) {
        _review->setPaused(paused);
    }
}

void ClassroomModule::leaveFun() {
    _loadSwf.abandon();
    _addItemsTimer.removeTimer();
    _keys.clear();
    _intro.cancel();
    _lesson.reset();
    _review.reset();
    _removeFun = {};
    // On the way to the game, a character that is being said is said to its end.
    if (!_handedOver) {
        silence();
    }
}

void ClassroomModule::silence() {
    _temporarySounds.stopGameSound();
    _temporarySounds.new_ifCompleteGameSound(true);
}

void ClassroomModule::SoundPlayCom() {
    // The sound player serves the review too, when there is no lesson.
    if (_lesson) {
        _lesson->SoundPlayCom();
    }
}

void ClassroomModule::writeStatistics() const {
    const char* row = ModuleEvent::STATISTICS_LEARN_MODULE;
    mainClass().new_statisticsArr(row, secondsColumn, _addItemsTimer.get_useTimer());
    mainClass().new_statisticsArr(row, percentColumn, get_endProportion());
}

unsigned ClassroomModule::get_endProportion() const {
    // Multiplying first keeps the integer division from giving 0: 3 of 8 characters make 300 / 8 =
    // 37. A character taught twice sets the same bit and counts once.
    return static_cast<unsigned>(100 * _endProportionArr.count() / _endProportionArr.size());
}

} // namespace lessons
