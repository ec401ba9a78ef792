#pragma once

#include "drive/Driver.h"

namespace bench {

// Plays a round of every screen, as a child would: the three courses with their picture books,
// classrooms and games, the word library, the word test and the reward room with a story and a
// toy. It starts and ends on the course menu, or before it on the first round. Throws if a step
// can never be taken.
void playRound(drive::Driver& driver);

} // namespace bench
