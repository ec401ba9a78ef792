#include "engine/display/TextField.h"

#include "engine/display/Stage.h"
#include "engine/display/TextLayout.h"

namespace engine {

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

void TextField::setStyle(const TextStyle& style) {
    _style = style;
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
        const bool printable = static_cast<unsigned char>(character.front()) >= ' ';
        if (printable && (_maxLength == 0 || length < _maxLength)) {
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
    if (!_text.empty() && _composition.empty()) {
        setText(_text.substr(0, _text.size() - characters(_text).back().size()));
        edited.emit();
    }
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || result.empty()) {
            result.emplace_back();
        }
        result.back() += byte;
    }
    return result;
}

} // namespace engine
