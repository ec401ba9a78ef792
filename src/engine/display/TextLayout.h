#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/display/TextStyle.h"

#include <mutex>
#include <optional>
#include <string>

// NOLINTBEGIN(bugprone-reserved-identifier): the libraries' own names for their opaque types
struct _cairo;
struct _PangoContext;
struct _PangoFontMap;
struct _PangoLayout;
// NOLINTEND(bugprone-reserved-identifier)

namespace engine {

// The fonts in one folder, and no others: text looks the same on every machine.
class Fonts : public Service<Fonts> {
public:
    // Made as the app starts, so that the font library reads the system's configuration on a
    // thread of its own meanwhile, rather than while the first text waits for it.
    explicit Fonts(std::string folder);
    ~Fonts();

    _PangoContext* context();

private:
    std::string _folder;
    _PangoFontMap* _map;
    _PangoContext* _context = nullptr;
};

// Text broken into lines. A line is as high as the font size, whichever font its glyphs come from.
// Text is laid out on the painting threads too: one layout at a time, for the fonts are shared.
class TextLayout {
public:
    TextLayout(const std::string& text, const TextStyle& style, std::optional<double> wrapWidth);
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout();

    double width() const;
    double height() const;
    // Makes the outlines of the glyphs, aligned in `box`, the current path.
    void trace(_cairo* cairo, const Rect& box) const;
    // The rectangle of the last line.
    Rect lastLine(const Rect& box) const { return line(lineCount() - 1, box); }

private:
    int lineCount() const;
    double lineWidth(int index) const;
    Rect line(int index, const Rect& box) const;

    std::unique_lock<std::recursive_mutex> _fontsHeld;
    TextStyle _style;
    _PangoLayout* _layout;
};

} // namespace engine
