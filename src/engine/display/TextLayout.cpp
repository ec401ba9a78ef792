/*
 * Breaks text into lines with Pango and turns them into cairo paths. Fonts builds one context on
 * first use, and every TextLayout shares it, holding a lock for its whole life. Widths are
 * measured at layoutSize and scaled down to the style's size, while heights come from the font
 * size and leading alone.
 */
#include "engine/display/TextLayout.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// All text is laid out at this size and scaled, so that it breaks alike at every resolution.
constexpr double layoutSize = 256;
constexpr double baseline = 0.85; // below the top of a line, in font sizes

// Letters and digits come from the first, Chinese characters from the second.
constexpr const char* families = "Andika,AR PL KaitiM GB";

// Recursive, so that a thread that already holds a layout can make another; other threads wait
// until its layouts are gone.
std::recursive_mutex& fontsInUse() {
    static std::recursive_mutex fonts;
    return fonts;
}

} // namespace

Fonts::Fonts(std::string folder)
    : _folder(std::move(folder)), _map(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
}

Fonts::~Fonts() {
    if (_context) {
        g_object_unref(_context);
    }
    g_object_unref(_map);
}

PangoContext* Fonts::context() {
    if (_context) {
        return _context;
    }
    FcConfig* config = FcConfigCreate();
    // File by file, because adding the folder would make Fontconfig write a cache.
    std::error_code missing;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    for (const auto& file : std::filesystem::directory_iterator(_folder, missing)) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.path().c_str()));
    }
    // This waits until the system's configuration is read, for it replaces it.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(_map), config);
    // The font map keeps its own reference.
    FcConfigDestroy(config);
    _context = pango_font_map_create_context(_map);

    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting and rounded positions would fit glyphs to the pixels of the layout size, and widths
    // would no longer scale evenly.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(_context, FALSE);
    pango_context_set_language(_context, pango_language_from_string("zh-cn"));
    return _context;
}

// The lock is the first member, so it is taken before context() may build the shared context, and
// let go only after the destructor has released the layout.
TextLayout::TextLayout(const std::string& text, const TextStyle& style,
                       std::optional<double> wrapWidth)
    : _fontsHeld(fontsInUse()), _style(style),
      _layout(pango_layout_new(Fonts::current().context())) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, families);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(_layout, font);
    pango_font_description_free(font);

    if (wrapWidth) {
        // A width of 100 at size 20 becomes 100.01 / 20 * 256 = 1280.128, times PANGO_SCALE. The
        // extra 0.01 keeps rounding from breaking a line that just fits. The clamp keeps the value
        // within an int and above zero, as Pango takes -1 for no wrapping.
        const double width = (*wrapWidth + 0.01) / style.size * layoutSize * PANGO_SCALE;
        pango_layout_set_width(_layout, static_cast<int>(std::clamp(width, 1.0, 1e9)));
        pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    }
    // Pango needs valid UTF-8, so malformed bytes are replaced here. The text ends at its first
    // null byte.
    gchar* valid = g_utf8_make_valid(text.c_str(), -1);
    pango_layout_set_text(_layout, valid, -1);
    g_free(valid);
}

TextLayout::~TextLayout() {
    g_object_unref(_layout);
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(_layout);
}

double TextLayout::lineWidth(int index) const {
    PangoRectangle extent;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(_layout, index), nullptr, &extent);
    return pango_units_to_double(extent.width) * _style.size / layoutSize;
}

double TextLayout::width() const {
    double widest = 0;
    for (int index = 0; index < lineCount(); ++index) {
        widest = std::max(widest, lineWidth(index));
    }
    return widest;
}

double TextLayout::height() const {
    // The last line adds only its own height: three lines at size 20 and leading 1.25 make 20 * (1
    // + 2 * 1.25) = 70.
    return _style.size * (1 + (lineCount() - 1) * _style.leading);
}

Rect TextLayout::line(int index, const Rect& box) const {
    const double width = lineWidth(index);
    const double share = _style.align == Align::Left ? 0 : _style.align == Align::Centre ? 0.5 : 1;
    return {box.x + (box.width - width) * share,
            box.y + (box.height - height()) / 2 + index * _style.size * _style.leading, width,
            _style.size};
}

void TextLayout::trace(cairo_t* cairo, const Rect& box) const {
    for (int index = 0; index < lineCount(); ++index) {
        const Rect place = line(index, box);
        cairo_save(cairo);
        cairo_translate(cairo, place.x, place.y + baseline * _style.size);
        cairo_scale(cairo, _style.size / layoutSize, _style.size / layoutSize);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_layout_line_path(cairo, pango_layout_get_line_readonly(_layout, index));
        // The path is no part of the saved state, so the outlines stay while the scaling is
        // undone.
        cairo_restore(cairo);
    }
}

} // namespace engine
