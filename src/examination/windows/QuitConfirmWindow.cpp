/*
 * Turns a touch into an answer at once, without a tween: yes_btn sends the confirming event, and
 * the other three children share the cancelling one.
 */
#include "examination/windows/QuitConfirmWindow.h"

#include "examination/common/Events.h"

namespace examination {

QuitConfirmWindow::QuitConfirmWindow(std::string name, std::string_view skinSymbol)
    : View(std::move(name)) {
    const engine::Clip& skin = addSkin(skinSymbol);
    onTouch(skin.child("yes_btn"), [this] { send(QuitAllConfirmEvent::YES_COMFIRM_EVENT); });
    for (const char* no : {"no_btn", "close_btn", "alphaQuit_sp"}) {
        onTouch(skin.child(no), [this] { send(QuitAllConfirmEvent::CACEL_COMFIRM_EVENT); });
    }
}

} // namespace examination
