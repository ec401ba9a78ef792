#pragma once

#include "engine/display/Node.h"
#include "engine/display/TextStyle.h"

#include <optional>

namespace engine {

class TextField;
using TextFieldPtr = std::shared_ptr<TextField>;

// A leaf of UTF-8 text. One made by code has its top left corner on the origin and is as large as
// its text; one from a scene keeps the box that it was given.
class TextField : public Node {
public:
    static TextFieldPtr create(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return _text; }
    Leaf leaf() const override { return Leaf::Text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }

    // Lines break at this width, which becomes the field's.
    void setWrapWidth(std::optional<double> width);
    std::optional<double> wrapWidth() const { return _wrapWidth; }
    // A fixed box, in which the text is aligned, and centred from top to bottom.
    void setBox(const Rect& box) { _box = box; }
    Rect box() const;

    // A press on an editable field gives it the focus, and then the keyboard writes at its end.
    bool editable() const { return _editable; }
    void setEditable(bool editable) { _editable = editable; }
    // In characters; 0 is no limit.
    void setMaxLength(std::size_t length) { _maxLength = length; }
    bool focused() const;
    // Sent after the user has changed the text, and when the field gains or loses the focus.
    Signal<> edited;
    Signal<bool> focusChanged;

    void type(std::string_view text);
    void backspace();
    // What the input method is composing: shown after the text, but no part of it yet.
    const std::string& composition() const { return _composition; }
    void setComposition(std::string text) { _composition = std::move(text); }

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(box()); }

private:
    std::string _text;
    std::string _composition;
    TextStyle _style;
    std::optional<double> _wrapWidth;
    std::optional<Rect> _box;
    mutable std::optional<Rect> _measured;
    std::size_t _maxLength = 0;
    bool _editable = false;
};

// The characters of UTF-8 text, each as a text of its own.
std::vector<std::string> characters(std::string_view text);

} // namespace engine
