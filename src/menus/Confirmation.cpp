/*
 * Puts a yes/no dialog on screen and routes clicks and keys to the same two callbacks, through one
 * set of connections that ends with the dialog.
 */
#include "menus/Confirmation.h"

#include "services/keys/GlobalKeyBoardController.h"
#include "services/shell/LoadMovieClip.h"
#include "services/shell/PauseScope.h"

namespace menus {

using namespace services;

Confirmation::Confirmation(engine::Container& parent, std::string_view symbol,
                           std::string focusList, const engine::Callback& yes,
                           const engine::Callback& no)
    : _clip(LoadMovieClip::sceneLoadHandler(&parent, symbol)) {
    _clip->setName("confirmation");
    // The dialog opens while the app is held paused, so its clip has to be exempt from the pause.
    letPlayThroughPause(*_clip);
    _input = dialogInput(std::move(focusList), {{_clip->child("yes_btn"), "01", yes},
                                                {_clip->child("no_btn"), "01", no}});
}

engine::Connections dialogInput(std::string focusList, std::vector<KeyData> items) {
    engine::Connections input;
    // Clicks are attached first, because the hold below moves the items away.
    for (const KeyData& item : items) {
        input += item.btn->onClick(item.callBackFun);
    }
    input += keys().hold({.interactiveName = std::move(focusList),
                          .currentIndex = 0,
                          .list = std::move(items),
                          .modal = true});
    return input;
}

} // namespace menus
