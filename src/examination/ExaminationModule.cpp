/*
 * Connects the word test to the main class: it opens the examination root in the underlying
 * container, passes stop and continue on to it as touch blocking, and turns the root's confirmed
 * quit into a module quit.
 */
#include "examination/ExaminationModule.h"

#include "services/shell/ModuleEvent.h"

namespace examination {

using services::accessor;
using services::mainClass;
using services::ModuleEvent;

void ExaminationModule::initGuideScene() {
    accessor().get_fun_loadingShow();
    // The connections outlive the root, so they are made only on the first start. A second set
    // would run each handler twice.
    if (_moduleEvents.empty()) {
        _moduleEvents +=
            mainClass().on(ModuleEvent::CONTINUE_EXAMINATION_MODULE, [this] { continueFun(); });
        _moduleEvents +=
            mainClass().on(ModuleEvent::STOP_EXAMINATION_MODULE, [this] { stopFun(); });
        _moduleEvents +=
            mainClass().on(ModuleEvent::QUIT_EXAMINATION_MODULE, [this] { quitFun(); });
    }
    accessor().get_fun_removeLoading();
    accessor().get_fun_removePrev();
    _realBody.open(accessor().get_mc_theUnderlyingContainer());
    // This listener belongs to the root just opened, so it is connected at each start. It only
    // passes the event on, and quitFun() does the work.
    _realBody.on(ExaminationEvent::QUIT_EXAMINATION_EVENT,
                 [] { mainClass().send(ModuleEvent::QUIT_EXAMINATION_MODULE); });
}

void ExaminationModule::stopFun() {
    // The module events stay connected while no root is open, so the slot has to be checked.
    if (_realBody) {
        _realBody->setChildrenTouchable(false);
    }
}

void ExaminationModule::continueFun() {
    if (_realBody) {
        _realBody->setChildrenTouchable(true);
    }
}

void ExaminationModule::quitFun() {
    // The removal is handed over before QuitModule() is called, so that it is already known when
    // the quit begins.
    mainClass().new_prevRemoveFun([this] { removeFun(); });
    mainClass().QuitModule();
}

} // namespace examination
