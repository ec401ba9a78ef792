#include "examination/windows/GuideOfWordChosnWindow.h"

#include "examination/common/Events.h"

namespace examination {

GuideOfWordChosnWindow::GuideOfWordChosnWindow()
    : PopWindow("guide", "$_guideSkin_examinationModule") {
    onTouchOf("content_sp/close_btn", [this] { onNo(); });
    onTouchOf("alphaQuit_sp", [this] { onNo(); });
}

void GuideOfWordChosnWindow::onNo() {
    shrinkAway([this] { onFinishedOutCancel(); });
}

void GuideOfWordChosnWindow::onFinishedOutCancel() {
    send(GuideEvent::CLOSE_EVENT);
}

void GuideOfWordChosnWindow::dispose() {
    PopWindow::dispose();
    _tipsSound.gc();
}

} // namespace examination
