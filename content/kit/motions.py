"""Ready motions, for `clip.add(child, motion=...)`. Add them with `+`.

Each starts on frame `first` and lasts `frames`. The cycles end as they began, so they can be
repeated `times` times or made endless with `looping`.
"""

import math

from tools.content.scene import Clip, Motion

_CURVE_STEP = 2  # frames between the keys of a curve


def pop(first=1, frames=10) -> Motion:
    """Springs up from nothing."""
    return Motion().key(first, scale=0.2).key(first + frames, "back_out", scale=1) + fade_in(
        first, 3
    )


def spring(first=1, frames=10) -> Motion:
    """Springs up from a dot, opaque from the first, so that a glow around it never shows through."""
    grow = Motion().key(first, scale=0.2).key(first + frames, "back_out", scale=1)
    if first == 1:
        return grow
    return grow + Motion().key(first - 1, alpha=0).key(first, "hold", alpha=1)


def appear(first=1, frames=10) -> Motion:
    """Fades in while rising a little."""
    return slide_in((0, 24), first, frames) + fade_in(first, frames)


def vanish(first=1, frames=8) -> Motion:
    """Shrinks away."""
    return Motion().tween(first, first + frames, "back_in", scale=0.2) + fade_out(
        first + frames - 3, 3
    )


def fade_in(first=1, frames=8) -> Motion:
    return Motion().key(first, alpha=0).key(first + frames, "linear", alpha=1)


def fade_out(first=1, frames=8) -> Motion:
    return Motion().tween(first, first + frames, "linear", alpha=0)


def slide_in(offset, first=1, frames=14, ease="out") -> Motion:
    """Comes to its place from `offset` away."""
    return Motion().key(first, x=offset[0], y=offset[1]).key(first + frames, ease, x=0, y=0)


def slide_out(offset, first=1, frames=14, ease="in") -> Motion:
    return Motion().tween(first, first + frames, ease, x=offset[0], y=offset[1])


def drop(height=300, first=1, frames=18) -> Motion:
    """Falls to its place and bounces."""
    motion = Motion().key(first, y=-height).key(first + frames * 0.55, "in", y=0)
    return motion.key(first + frames * 0.78, "out", y=-height / 9).key(first + frames, "in", y=0)


# How far along the way to a key a value is, by the key's ease, as the app eases it.
_OVERSHOOT = 1.70158
_EASED = {
    "linear": lambda t: t,
    "hold": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "smooth": lambda t: (1 - math.cos(t * math.pi)) / 2,
    "back_in": lambda t: t * t * ((_OVERSHOOT + 1) * t - _OVERSHOOT),
    "back_out": lambda t: 1 - _EASED["back_in"](1 - t),
}


def _value_at(keys: dict, frame: int) -> float:
    frames = sorted(keys)
    before = max((f for f in frames if f <= frame), default=frames[0])
    after = min((f for f in frames if f > frame), default=None)
    if after is None or frame < frames[0]:
        return keys[before][0]
    (start, _), (end, ease) = keys[before], keys[after]
    return start + (end - start) * _EASED[ease]((frame - before) / (after - before))


def on_whole_units(motion: Motion, *names: str) -> Motion:
    """The same motion with the named channels at whole units on every frame. Where a unit is a
    whole number of pixels, what it moves goes by whole pixels, and a group that moves so as one,
    as a glowing card does, looks the same at each place and is composed once."""
    whole = Motion().include(motion)
    for name in names:
        keys = motion.channels.get(name)
        if keys:
            frames = range(min(keys), max(keys) + 1)
            whole.channels[name] = {f: (round(_value_at(keys, f)), "hold") for f in frames}
    return whole


def cycle(first: int, frames: int, times: int = 1, **values) -> Motion:
    """Passes through evenly spaced values: `cycle(1, 20, x=(0, 9, 0))`."""
    motion = Motion()
    for name, steps in values.items():
        for turn in range(times):
            for index, value in enumerate(steps):
                motion.key(first + frames * (turn + index / (len(steps) - 1)), **{name: value})
    return motion


def _swing(name: str, amount: float, first: int, frames: int, times: int) -> Motion:
    """A sine about rest."""
    motion = Motion().key(first, **{name: 0})
    for quarter in range(1, 4 * times + 1):
        value, ease = ((0, "in"), (amount, "out"), (0, "in"), (-amount, "out"))[quarter % 4]
        motion.key(first + frames * quarter / 4, ease, **{name: value})
    return motion


def bob(height=8, first=1, frames=48, times=1) -> Motion:
    return _swing("y", -height, first, frames, times)


def drift(distance=30, first=1, frames=400, times=1) -> Motion:
    return _swing("x", distance, first, frames, times)


def sway(degrees=4, first=1, frames=72, times=1) -> Motion:
    return _swing("rotation", degrees, first, frames, times)


def breathe(amount=0.03, first=1, frames=60, times=1) -> Motion:
    return cycle(first, frames, times, scale_y=(1, 1 + amount, 1))


def pulse(amount=0.1, first=1, frames=24, times=1) -> Motion:
    return cycle(first, frames, times, scale=(1, 1 + amount, 1))


def twinkle(first=1, frames=40, times=1) -> Motion:
    return cycle(first, frames, times, alpha=(1, 0.25, 1))


def shake(distance=10, first=1, frames=8, times=2) -> Motion:
    """A kind "no"."""
    return _swing("x", distance, first, frames, times)


def nod(degrees=10, first=1, frames=10, times=2) -> Motion:
    return cycle(first, frames, times, rotation=(0, degrees, 0))


def hop(height=40, first=1, frames=14, times=1) -> Motion:
    motion = Motion().key(first, y=0)
    for start in range(first, first + frames * times, frames):
        motion.key(start + frames / 2, "out", y=-height).key(start + frames, "in", y=0)
    return motion


def spin(turns=1, first=1, frames=100) -> Motion:
    return Motion().key(first, rotation=0).key(first + frames, "linear", rotation=360 * turns)


def along(points, fraction: float) -> tuple[float, float]:
    """A point of the smooth curve through `points`."""
    padded = [points[0], *points, points[-1]]
    index = min(int(fraction * (len(points) - 1)), len(points) - 2)
    t = fraction * (len(points) - 1) - index
    return tuple(
        b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
        for a, b, c, d in zip(*padded[index : index + 4])
    )


def fly(points, first=1, frames=50) -> Motion:
    """Follows a curve through points. They add to `at`, so leave that out to use the stage's."""
    motion = Motion()
    for frame in [*range(0, frames, _CURVE_STEP), frames]:
        x, y = along(points, frame / frames)
        motion.key(first + frame, "linear", x=x, y=y)
    return motion


def toss(offset, height=120, first=1, frames=20) -> Motion:
    """Is thrown to `offset` away, passing `height` above the higher end."""
    motion = slide_out(offset, first, frames, "linear")
    top = min(0, offset[1]) - height
    rise, fall = math.sqrt(-top), math.sqrt(offset[1] - top)
    motion.key(first + frames * rise / (rise + fall), "out", y=top)
    return motion.key(first + frames, "in", y=offset[1])


def hover(across=24, down=10, first=1, frames=96) -> Motion:
    """A figure of eight, for bees, butterflies and fish."""
    return drift(across, first, frames) + bob(down, first, frames // 2, 2)


def looping(child, motion: Motion, rest: int = 0, delay: int = 0) -> Clip:
    """A clip that repeats the motion for ever, still for `delay` frames before and `rest` after."""
    end = max(frame for keys in motion.channels.values() for frame in keys)
    clip = Clip(frames=delay + end - 1 + rest)  # the last key is the next round's first
    clip.add(child, motion=motion.shifted(delay))
    return clip


def once(child, motion: Motion) -> Clip:
    """A clip that plays the motion when it comes on, and stops."""
    clip = Clip()
    clip.add(child, motion=motion)
    return clip.stop(max(frame for keys in motion.channels.values() for frame in keys))


def bobbing(child, height=8, frames=48) -> Clip:
    return looping(child, bob(height, frames=frames))


def swaying(child, degrees=4, frames=72) -> Clip:
    return looping(child, sway(degrees, frames=frames))


def breathing(child, amount=0.03, frames=60) -> Clip:
    return looping(child, breathe(amount, frames=frames))


def pulsing(child, amount=0.07, frames=36) -> Clip:
    return looping(child, pulse(amount, frames=frames))


def hopping(child, height=30, rest=30) -> Clip:
    return looping(child, hop(height, times=2), rest)


def hovering(child, across=24, down=10, frames=96) -> Clip:
    return looping(child, hover(across, down, frames=frames))


def spinning(child, frames=200) -> Clip:
    return looping(child, spin(frames=frames))
