#pragma once

#include "engine/core/Color.h"

#include <array>
#include <variant>
#include <vector>

namespace engine {

// A blur is the width of the box over which pixels are averaged, and quality the number of
// times that is done. Lengths are stage units, whatever the filtered object's scale.

struct Glow {
    Color color{0xFF0000, 1};
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false; // only the glow shows
    bool operator==(const Glow&) const = default;
};

struct Blur {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
    bool operator==(const Blur&) const = default;
};

struct DropShadow {
    double distance = 4;
    double angle = 45;
    Color color{0x000000, 1};
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool operator==(const DropShadow&) const = default;
};

struct Bevel {
    double distance = 4;
    double angle = 45;
    Color highlight{0xFFFFFF, 1};
    Color shadow{0x000000, 1};
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool operator==(const Bevel&) const = default;
};

// Four rows (red, green, blue and alpha out) of the factors of red, green, blue and alpha and an
// offset from 0 to 255.
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    // 0 is grey and 1 changes nothing.
    static ColorMatrix saturation(double amount);
    // Adds `offset` (-255 to 255) to each colour.
    static ColorMatrix brightness(double offset);
    bool operator==(const ColorMatrix&) const = default;
};

using Filter = std::variant<Glow, Blur, DropShadow, Bevel, ColorMatrix>;
using Filters = std::vector<Filter>;

// Red, green, blue and alpha are each multiplied by a factor, then moved by an offset (0 to 255).
struct ColorTransform {
    std::array<double, 4> factors{1, 1, 1, 1};
    std::array<double, 4> offsets{0, 0, 0, 0};

    // Paints an object as a flat shape of one colour.
    static ColorTransform flat(std::uint32_t rgb);
    ColorMatrix matrix() const;
    bool operator==(const ColorTransform&) const = default;
};

} // namespace engine
