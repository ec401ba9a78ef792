#pragma once

#include <string>

namespace bench {

struct AppOptions {
    std::string contentFolder;
    int rounds = 20;              // after the first
    double startMilliseconds = 0; // when the program began, on wallMilliseconds()
};

// Plays the real app on the headless host, drawing every tick, and prints each budget beside its
// measured figure. Answers whether all were kept.
bool measureApp(const AppOptions& options);

} // namespace bench
