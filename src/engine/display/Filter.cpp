/*
 * Builds 4 by 5 colour matrices, stored row by row with the offset as the fifth value, from a
 * saturation, a brightness or a ColorTransform.
 */
#include "engine/display/Filter.h"

namespace engine {

ColorMatrix ColorMatrix::saturation(double amount) {
    constexpr std::array luminance{0.3086, 0.6094, 0.082};
    ColorMatrix matrix;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Blends the weighted grey with the channel itself. At 0.5 the red row is 0.6543,
            // 0.3047 and 0.041, which sums to 1, so greys keep their level.
            matrix.values.at(row * 5 + column) =
                (1 - amount) * luminance.at(column) + (row == column ? amount : 0);
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::brightness(double offset) {
    return ColorTransform{.offsets = {offset, offset, offset, 0}}.matrix();
}

ColorTransform ColorTransform::flat(std::uint32_t rgb) {
    const auto byte = [rgb](int shift) { return static_cast<double>((rgb >> shift) & 0xFF); };
    // Alpha keeps its factor of 1, so the outline survives; 0xFF8000 gives offsets of 255, 128 and
    // 0.
    return {{0, 0, 0, 1}, {byte(16), byte(8), byte(0), 0}};
}

ColorMatrix ColorTransform::matrix() const {
    ColorMatrix result;
    for (std::size_t row = 0; row < 4; ++row) {
        result.values.at(row * 5 + row) = factors.at(row);
        result.values.at(row * 5 + 4) = offsets.at(row);
    }
    return result;
}

} // namespace engine
