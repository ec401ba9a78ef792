/*
 * Sends the same event from both closing children, and on disposal lets PopWindow drop its touches
 * and tween before the spoken tip is released.
 */
#include "examination/windows/GuideOfWordChosnWindow.h"

#include "examination/common/Events.h"

namespace examination {

GuideOfWordChosnWindow::GuideOfWordChosnWindow()
    : PopWindow("guide", "$_guideSkin_examinationModule") {
    closeOn("content_sp/close_btn", GuideEvent::CLOSE_EVENT);
    closeOn("alphaQuit_sp", GuideEvent::CLOSE_EVENT);
}

void GuideOfWordChosnWindow::dispose() {
    PopWindow::dispose();
    _tipsSound.gc();
}

} // namespace examination
