/*
 * Ties the library to the main class: its continue, stop and quit events are passed on while the
 * module is open, and quitting from the close button or by event takes the same path. Leaving
 * drops the events and silences the screen, but taking the screen away is left to the function
 * handed to the main class.
 */
#include "lessons/library/WordLibModule.h"

namespace lessons {

using namespace services;

void WordLibModule::initGuideScene() {
    _moduleEvents += mainClass().on(ModuleEvent::CONTINUE_WORD_MODULE,
                                    [this] { _wordLibHandler.continueFun(); });
    _moduleEvents +=
        mainClass().on(ModuleEvent::STOP_WORD_MODULE, [this] { _wordLibHandler.stopFun(); });
    _moduleEvents += mainClass().on(ModuleEvent::QUIT_WORD_MODULE, [this] { quitFun(); });
    accessor().takeOverScreen(ModuleEvent::CURRENT_WORD_MODULE);
    // No screen has been made yet. removeModule copes with that, so the function may be called
    // early or more than once.
    handOverRemoveFun();
    _wordLibHandler.initWordLib(accessor().get_mc_theUnderlyingContainer());
}

void WordLibModule::quitFun() {
    handOverRemoveFun();
    mainClass().QuitModule();
}

void WordLibModule::leaveFun() {
    _moduleEvents = {};
    _wordLibHandler.leaveFun();
}

void WordLibModule::handOverRemoveFun() {
    mainClass().new_prevRemoveFun([this] { _wordLibHandler.removeModule(); });
}

} // namespace lessons
