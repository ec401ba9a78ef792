/*
 * Loads the help film, shows it on the middle layer and plays it. Its last frame, a tap and the
 * quit key all end in the same _onClose.
 */
#include "lessons/book/BookHelp.h"

#include "lessons/book/BookKeys.h"
#include "lessons/book/BookLoadSwf.h"
#include "services/Services.h"

namespace lessons {

using namespace services;

BookHelp::BookHelp(engine::Callback onClose) : _onClose(std::move(onClose)) {
    accessor().get_fun_loadingShow();
    _file = BookLoadSwf::SwfLoadHandler(scenePath("swfs/CoursePicture_help"),
                                        std::bind_front(&BookHelp::loadHelpComEvent, this));
}

void BookHelp::loadHelpComEvent(const engine::ClipPtr& root) {
    accessor().get_fun_removeLoading();
    root->setName("bookHelp");
    accessor().get_mc_inTheMiddleContainer().add(root);
    _film.start(*root, _onClose);
    _keys = addKeyListEvent("removeBooksHelp",
                            afterFrameButtons({{root->child("quit_btn"), "02", _onClose}}));
    // PageReader::HelpBtnClick() turns the keyboard off for the time of the load.
    keys().setKeyboardEnabled(true);
    // A pause may have come during the load, when there was no root to listen on, so the
    // remembered state is applied now.
    if (_paused) {
        pause();
    } else {
        resume();
    }
}

void BookHelp::pause() {
    _paused = true;
    _click = {};
}

void BookHelp::resume() {
    _paused = false;
    if (const engine::ClipPtr root = _file.root()) {
        _click = root->onClick(_onClose);
    }
}

} // namespace lessons
