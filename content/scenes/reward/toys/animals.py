"""Animals that stand upright: a pictured face on a body of our own, about 200 units tall."""

from dataclasses import dataclass

from content.kit import svg
from content.kit.palette import shade, tint
from tools.content.scene import Art, picture

NECK = (0, -92)
SHOULDERS = ((-36, -82), (36, -82))


@dataclass(frozen=True)
class Animal:
    face: str
    fur: str

    def body(self) -> Art:
        return svg.art(
            (-58, -108, 116, 118),
            svg.ellipse(0, 0, 56, 9, "#000", opacity=0.14),
            svg.mirrored(svg.ellipse(24, -10, 21, 12, shade(self.fur, 0.14))),
            svg.ellipse(0, -58, 45, 49, self.fur),
            svg.ellipse(0, -50, 28, 32, tint(self.fur, 0.55)),
        )

    def head(self) -> Art:
        """Its origin is the neck."""
        return picture(self.face, 124, (0.5, 0.86))

    def arm(self) -> Art:
        """It hangs from its origin."""
        edge = svg.line("M0 0V36", shade(self.fur, 0.16), 24)
        return svg.art((-13, -13, 26, 62), edge, svg.line("M0 0V36", self.fur, 20))
