/*
 * Lays out one message from its measured text: the text is centred in the area, the button goes
 * below it, and the box is sized to hold both. The order matters, since each step reads the size
 * or position set by the one before.
 */
#include "services/tips/PublicTipsWindow.h"

#include "services/shell/Lifetime.h"

#include <algorithm>

namespace services {

namespace {

constexpr double widestText = 400;
constexpr double buttonGap = 50;
constexpr double padding = 30;
constexpr double margin = 5;
constexpr double cornerRadius = 5;

engine::TextFieldPtr centredMessage(std::string text, const engine::Rect& area) {
    auto message = engine::TextField::create(std::move(text), {.color = {0xFFFFFF}});
    message->setName("message");
    message->setTouchable(false);
    if (message->width() > widestText) {
        message->setWrapWidth(widestText);
    }
    message->setPosition(
        {(area.width - message->width()) / 2, (area.height - message->height()) / 2});
    return message;
}

} // namespace

PublicTipsWindow::PublicTipsWindow(const engine::Rect& area, std::string text,
                                   engine::Callback removeFun, std::uint32_t colour) {
    const auto message = centredMessage(std::move(text), area);

    _ok_btn->setName("ok_btn");
    _ok_btn->setHandCursor(true);
    // The button is kept from going below the area when the message is tall.
    _ok_btn->setPosition({area.width / 2, std::min(message->y() + message->height() + buttonGap,
                                                   area.height - _ok_btn->height())});
    _okPress = _ok_btn->onPress([this, removeFun = std::move(removeFun)] {
        // Disconnected before the call, so that one window reports its closing once.
        _okPress = {};
        callIfSet(removeFun);
    });

    const double paddedText = message->width() + padding;
    const double boxWidth = paddedText < _ok_btn->width() ? _ok_btn->width() + margin : paddedText;
    // With the text at 374 and a button 30 high at 444, the box is 444 - 374 + 30 + 30 = 130 high.
    const double boxHeight = _ok_btn->y() - message->y() + _ok_btn->height() + padding;
    const auto box = engine::Shape::create();
    box->setName("box");
    box->setTouchable(false);
    box->fillRect({0, 0, boxWidth, boxHeight}, {colour, 0.9}, cornerRadius);
    box->setPosition({(area.width - boxWidth) / 2, (area.height - boxHeight) / 2 + padding});

    setTouchable(false);
    add(box);
    add(message);
    add(_ok_btn);
    if (colour != 0) {
        // Shifts the whole window, not the box alone, so text and button keep their places in it.
        // A box at 300, 349 gives a shift of -295, -344.
        setPosition(engine::Point{margin, margin} - box->position());
    }
}

void PublicTipsWindow::nextTipsNums(std::size_t count) {
    _ok_btn->label("OK  < " + std::to_string(count) + " >");
}

} // namespace services
