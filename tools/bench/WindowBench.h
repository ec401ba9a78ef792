#pragma once

#include <string>

namespace bench {

// Starts the real app in a window under Xvfb, once for each screen and size, and prints the CPU
// that it takes over 20 s on the title screen, the course menu, a picture book page while it
// reads and the classroom, beside its budget. The way to each screen is rehearsed on the headless
// host first, which also gives the slowest tick of each screen. Without Xvfb or xdotool it says so
// and measures nothing. Answers whether every budget was kept.
bool measureWindow(const std::string& contentFolder);

} // namespace bench
