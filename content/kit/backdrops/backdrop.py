"""One still painting with a few small moving things over it."""

from tools.content.scene import Art, Clip

from .. import culling, stage, svg


class Backdrop:
    """Decorates a function that returns the painting's SVG parts and places decor on a clip."""

    def __init__(self, paint):
        self._paint = paint
        self.__doc__ = paint.__doc__

    def __call__(self, wide: bool = False, still: bool = False) -> Clip:
        """`wide` covers the whole view, and `still` leaves out what moves. It takes no input."""
        clip, decor = Clip(), Clip()
        clip.add(svg.art(stage.VIEW if wide else stage.STAGE, self._paint(decor)), decor=True)
        if decor.tracks and not still:
            clip.add(decor, decor=True)
        return clip

    def painting(self) -> list:
        """Its still SVG parts, to paint more over or to enlarge."""
        return self._paint(Clip())

    def thumbnail(self, width: float, height: float, radius: float = 16) -> Art:
        """The painting made small and cropped to a rounded box about the origin."""
        scale = max(width / stage.VIEW[2], height / stage.HEIGHT)
        corner = tuple(-scale * middle for middle in stage.CENTRE)
        bounds = (-width / 2, -height / 2, width, height)
        # What the crop hides is left out, with a unit to spare at each edge.
        left, top = (
            (-side / 2 - origin) / scale - 1 for side, origin in zip((width, height), corner)
        )
        right, bottom = (
            (side / 2 - origin) / scale + 1 for side, origin in zip((width, height), corner)
        )
        parts = culling.within((left, top, right, bottom), svg.joined(self.painting()))
        painting = svg.group(parts, at=corner, scale=scale)
        return svg.art(bounds, svg.clipped(svg.rect(*bounds, "#000", radius), painting))
