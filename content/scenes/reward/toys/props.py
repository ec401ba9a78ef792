"""Tools that several toys show."""

from content.kit import svg
from content.kit.palette import shade, tint


def watering_can(color: str) -> str:
    """About 100 units across, with its rose at (48, -22)."""
    dark = shade(color)
    return svg.group(
        svg.line("M-26 -14Q-56 -14 -44 12Q-38 22 -26 22", dark, 7),
        svg.line("M14 20L42 -16", dark, 10),
        svg.group(svg.ellipse(0, 0, 6, 13, tint(color)), at=(44, -20), rotation=-48),
        svg.rect(-30, -24, 52, 58, color, 10),
        svg.ellipse(-4, -22, 25, 6, dark),
        svg.heart(-4, 8, 12, tint(color, 0.75)),
    )
