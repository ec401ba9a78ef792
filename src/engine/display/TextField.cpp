/*
 * Keeps, edits and measures a field's text. The size is found on demand: box() lays the text out
 * once and keeps the result until setText or setWrapWidth drops it. Typing and deleting work on
 * whole UTF-8 characters, go through setText, and emit edited only after a change.
 */
#include "engine/display/TextField.h"

#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"

#include <glib.h>

namespace engine {

namespace {

// A clipboard can hold any bytes at all.
bool isPrintable(const std::string& character) {
    // Validity is checked first, because g_utf8_get_char is undefined on malformed bytes.
    return g_utf8_validate(character.data(), std::ssize(character), nullptr) &&
           !g_unichar_iscntrl(g_utf8_get_char(character.data()));
}

} // namespace

TextFieldPtr TextField::create(std::string text, const TextStyle& style) {
    auto field = std::make_shared<TextField>();
    field->_text = std::move(text);
    field->_style = style;
    return field;
}

void TextField::setText(std::string text) {
    _text = std::move(text);
    _measured.reset();
}

void TextField::setWrapWidth(std::optional<double> width) {
    _wrapWidth = width;
    _measured.reset();
}

Rect TextField::box() const {
    if (_box) {
        return *_box;
    }
    if (!_measured) {
        const TextLayout layout(_text, _style, _wrapWidth);
        _measured = Rect{0, 0, _wrapWidth.value_or(layout.width()), layout.height()};
    }
    return *_measured;
}

bool TextField::focused() const {
    return _editable && stage().focus() == this;
}

void TextField::type(std::string_view text) {
    _composition.clear();
    std::string longer = _text;
    std::size_t length = characters(_text).size();
    for (const std::string& character : characters(text)) {
        // The limit counts characters, not bytes: at a limit of 5 with 4 present, typing "ab" adds
        // only "a".
        if (isPrintable(character) && (_maxLength == 0 || length < _maxLength)) {
            longer += character;
            ++length;
        }
    }
    if (longer != _text) {
        setText(std::move(longer));
        edited.emit();
    }
}

void TextField::backspace() {
    // While a composition is open, the text before it stays untouched.
    if (!_text.empty() && _composition.empty()) {
        setText(_text.substr(0, _text.size() - characters(_text).back().size()));
        edited.emit();
    }
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. One at the very start still opens an
        // entry, so that back() has something to refer to.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || result.empty()) {
            result.emplace_back();
        }
        result.back() += byte;
    }
    return result;
}

} // namespace engine
