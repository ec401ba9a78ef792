"""Keyed change over frames."""

from ..errors import ContentError

# What each property is where no key says otherwise.
REST = {"x": 0, "y": 0, "scale_x": 1, "scale_y": 1, "rotation": 0, "alpha": 1, "drawn": 1}
EASES = ("linear", "hold", "in", "out", "smooth", "back_in", "back_out")


def _spelled_out(values: dict) -> dict:
    values = dict(values)
    if "scale" in values:
        values["scale_x"] = values["scale_y"] = values.pop("scale")
    for name in values.keys() - REST.keys():
        raise ContentError(f"{name!r} is not a property that can move")
    return values


class Motion:
    """Keys on frames of the clip that places the child, relative to how it is placed.

    `x`, `y` and `rotation` (degrees, clockwise) add to the placement; `scale`, `scale_x`,
    `scale_y` and `alpha` multiply it. A property holds its first key's value before that key and
    its last key's after. A key's ease shapes the way to it.
    """

    def __init__(self):
        self.channels: dict[str, dict[int, tuple[float, str]]] = {}

    def key(self, frame: int, ease: str = "smooth", **values: float):
        if ease not in EASES:
            raise ContentError(f"{ease!r} is not one of the eases {EASES}")
        for name, value in _spelled_out(values).items():
            self.channels.setdefault(name, {})[round(frame)] = (value, ease)
        return self

    def tween(self, first: int, last: int, ease: str = "smooth", **values: float):
        """Stays as it is until `first`, then changes to `values` by `last`."""
        for name in _spelled_out(values):
            keys = self.channels.setdefault(name, {})
            before = max((frame for frame in keys if frame <= first), default=None)
            keys.setdefault(first, (REST[name] if before is None else keys[before][0], "hold"))
        return self.key(last, ease, **values)

    def include(self, other: "Motion", delay: int = 0):
        """Takes over the keys of `other`, `delay` frames later."""
        for name, keys in other.channels.items():
            mine = self.channels.setdefault(name, {})
            mine.update({frame + delay: key for frame, key in keys.items()})
        return self

    def shifted(self, frames: int) -> "Motion":
        return Motion().include(self, frames)

    def __add__(self, other: "Motion") -> "Motion":
        return Motion().include(self).include(other)
