#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace engine {

// Hears the text of every exception that leaves a handler. Each is also a line on standard error.
// The handler runs while the exception is being handled, so `throw;` gives it the exception itself.
Connection onUncaughtError(Signal<const std::string&>::Handler handler);

// Says that a file, a device or the network failed: one line on standard error.
void reportFault(const std::string& text);
Connection onFault(Signal<const std::string&>::Handler handler);

} // namespace engine
