/*
 * Reduces repeated pauses or resumes to one halt or goOn, by means of a flag.
 */
#include "examination/play/IActiveModule.h"

namespace examination {

void IActiveModule::private_pause() {
    if (!std::exchange(_ifPrivateStoped, true)) {
        halt();
    }
}

void IActiveModule::private_resume() {
    if (std::exchange(_ifPrivateStoped, false)) {
        goOn();
    }
}

} // namespace examination
