/*
 * Measures the label, centres it on the origin and redraws the background around it at each change
 * of text.
 */
#include "services/tips/CustomBtn.h"

namespace services {

namespace {

constexpr double margin = 5;
constexpr double cornerRadius = 2.5;

} // namespace

CustomBtn::CustomBtn(std::string text) {
    setChildrenTouchable(false);
    _text->setName("label");
    add(_bg);
    add(_text);
    label(std::move(text));
}

void CustomBtn::label(std::string text) {
    _text->setText(std::move(text));
    const engine::Rect area{-_text->width() / 2, -_text->height() / 2, _text->width(),
                            _text->height()};
    // A label of 80 by 20 goes to -40, -10, which puts its middle on the origin.
    _text->setPosition(area.origin());
    _bg->clear();
    _bg->fillRect(area.grown(margin), {0xFFFFFF}, cornerRadius);
}

} // namespace services
