/*
 * Drives the picture book through its controls, by taps or keys. Each step ends by waiting for the
 * page buttons, so the next can follow at once.
 */
#include "support/BookPlayer.h"

#include "services/Services.h"

#include <fmt/format.h>

namespace support {

void BookPlayer::use(const std::string& path) {
    if (_input == Input::Touch) {
        tapWhenReady(path);
    } else {
        activateByKeys(path);
    }
}

void BookPlayer::waitForControls() {
    const auto ready = [this] { return _app.shown("pageButtons/next_btn"); };
    // Help may come before the buttons, so either ends this wait.
    waitUntil("a page", [&] { return ready() || _app.find("bookHelp"); });
    if (_app.find("bookHelp")) {
        use("bookHelp/quit_btn");
        waitUntil("the page buttons", ready);
    }
}

unsigned BookPlayer::page() const {
    if (!_app.find("bookPage")) {
        return 0;
    }
    const std::string& file = _app.clip("bookPage").symbol();
    // The number follows the last underscore, and `stoul` stops at the first character after it
    // that is no digit.
    return static_cast<unsigned>(std::stoul(file.substr(file.rfind('_') + 1)));
}

void BookPlayer::nextPage() {
    use("pageButtons/next_btn");
    waitForControls();
}

void BookPlayer::choosePage(unsigned number) {
    use("pageButtons/page_btn");
    use(fmt::format("pageChooser/page_{}_mc", number));
    waitForControls();
}

void BookPlayer::readToEnd() {
    // `nextPage` would not do here: after the last page no controls come back, so the state is
    // checked first.
    while (_app.state() == services::ModuleEvent::CURRENT_PICBOOKS_MODULE) {
        waitForControls();
        use("pageButtons/next_btn");
    }
}

} // namespace support
