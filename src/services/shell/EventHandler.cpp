/*
 * Turns the name of the module being entered into a one-time listener for its quit event on the
 * document class.
 */
#include "services/shell/EventHandler.h"

#include "services/shell/GetMainClassObject.h"
#include "services/shell/Lifetime.h"
#include "services/shell/ModuleEvent.h"

namespace services {

namespace {

void listenOnce(engine::Connection& listener, const char* event, engine::Callback then = {}) {
    // A filled slot still waits for its quit, so entering again adds no second listener.
    if (!listener) {
        listener = mainClass().on(event, [&listener, then = std::move(then)] {
            // The slot is freed first, so `then` may lead to a new entry.
            listener = {};
            callIfSet(then);
        });
    }
}

} // namespace

void EventHandler::initList(std::string_view type) {
    if (type == ModuleEvent::LOAD_WORD_MODULE) {
        listenOnce(_wordQuit, ModuleEvent::QUIT_WORD_MODULE);
    } else if (type == ModuleEvent::LOAD_EXAMINATION_MODULE) {
        listenOnce(_examinationQuit, ModuleEvent::QUIT_EXAMINATION_MODULE);
    } else if (type == ModuleEvent::LOAD_REWARD_MODULE) {
        // Only this quit has an action; the other two just free their slots.
        listenOnce(_rewardQuit, ModuleEvent::QUIT_REWARD_MODULE, [] { mainClass().QuitModule(); });
    }
}

} // namespace services
