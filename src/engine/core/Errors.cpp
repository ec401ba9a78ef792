/*
 * Prints errors and passes their text on to listeners. guarded() keeps an exception from leaving a
 * handler, so that a caller such as Signal::emit() can go on with the next one.
 */
#include "engine/core/Errors.h"

#include <cstdio>

namespace engine {

namespace {

Signal<const std::string&> uncaughtErrors;
Signal<const std::string&> faults;

void reportUncaught(const std::string& text) {
    std::fprintf(stderr, "uncaught error: %s\n", text.c_str());
    // An error in a handler of errors is printed, but not handed to the handlers again.
    static bool reporting = false;
    // emit() runs its handlers through guarded(), so one that throws leads back here, where the
    // flag breaks the loop. The exception does not leave emit(), so the reset below is reached.
    if (!std::exchange(reporting, true)) {
        uncaughtErrors.emit(text);
        reporting = false;
    }
}

} // namespace

void guarded(const Callback& work) {
    try {
        work();
    } catch (const std::exception& error) {
        reportUncaught(error.what());
    } catch (...) {
        reportUncaught("an exception of unknown type");
    }
}

Connection onUncaughtError(Signal<const std::string&>::Handler handler) {
    return uncaughtErrors.connect(std::move(handler));
}

void reportFault(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    faults.emit(text);
}

Connection onFault(Signal<const std::string&>::Handler handler) {
    return faults.connect(std::move(handler));
}

} // namespace engine
