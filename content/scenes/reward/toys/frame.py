"""What the scenes of all toys share: the way in and out, pieces to drag, and small rewards."""

from content.kit import motions, stage, svg, ui
from content.kit.palette import WHITE
from tools.content.scene import Art, Box, Clip, scene
from tools.content.voice import say

from ...menus.looks import BACK_AT

_TOUCH_FRAMES, _DRAG_FRAMES = 30, 30


def toy(number: int, backdrop):
    """Decorates a function that fills a toy's scene and returns its `guide`."""

    def register(fill):
        @scene(f"swfs/rewardModule/Toy{number}")
        def framed(root):
            root.add(Box(stage.STAGE))  # hears every release, and keeps presses from the shelf
            root.add(backdrop())
            hint = fill(root)
            root.add(hint, name="guide_mc", decor=True)
            root.add(ui.round_button("back"), name="back_btn", at=BACK_AT)

        return fill

    return register


def guide(text: str, pinyin: str, taps=(), drag=None, first: int = 8) -> Clip:
    """The opening hint: a spoken line, and a hand that taps or drags. It ends on an empty frame."""
    clip = Clip()
    clip.narrate(say(text, pinyin), first)
    x, y = (drag or taps)[0]
    hand = ui.Hand(clip, at=(min(x + 40, 900), min(y + 50, 640)), first=first)
    frame = first + 24
    for at in taps:
        hand.tap(at, frame)
        frame += _TOUCH_FRAMES
    if drag:
        frame = hand.drag(drag, frame, frame + _DRAG_FRAMES)
    hand.track.last = hand.leave(frame)
    return clip.stop(clip.frames + 1)


def holding(*things, button: bool = False) -> Clip:
    """A clip of things that all stand on its origin."""
    clip = Clip(button=button)
    for thing in things:
        clip.add(thing)
    return clip


def fitted(art: Art, size: float) -> Art:
    """The art centred on its origin, with its longer side `size` long."""
    left, top, width, height = art.bounds
    centred = svg.group(art.body, at=(-left - width / 2, -top - height / 2))
    return svg.sized(size / max(width, height), (-width / 2, -height / 2, width, height), centred)


def square(size: float) -> Box:
    return Box((-size / 2, -size / 2, size, size))


def dashed(width: float, height: float, color: str = WHITE, radius: float = 24) -> Art:
    """The outline of a place where something belongs."""
    stitch = {"stroke": color, "stroke_width": 5, "stroke_dasharray": "13 9", "fill_opacity": 0.4}
    shape = svg.rect(-width / 2, -height / 2, width, height, WHITE, radius, **stitch)
    return svg.art((-width / 2 - 3, -height / 2 - 3, width + 6, height + 6), shape)


def burst(clip: Clip, at, frame: int, radius: float = 130) -> None:
    sparkles = ui.sparkles(radius)
    clip.add(sparkles, at=at, first=frame, last=frame + sparkles.frames - 1, sync=True, decor=True)


def float_off(clip: Clip, thing, at, offset, first: int, frames: int = 22) -> None:
    """A note, a heart or a drop pops up, travels by `offset` and fades."""
    motion = motions.pop(first, 6) + motions.slide_out(offset, first, frames, "linear")
    motion += motions.fade_out(first + frames - 5, 5)
    clip.add(thing, at=at, first=first, last=first + frames, motion=motion, decor=True)


def heart(size: float, color: str) -> Art:
    return svg.art(size, svg.heart(0, 0, size / 2.2, color))


def note(size: float, color: str) -> Art:
    def drawn(ink: str, weight: float) -> list[str]:
        stem = svg.line("M6 24V-36Q14 -18 30 -14", ink, weight)
        return [stem, svg.ellipse(-11, 26, 16 + weight / 2, 11 + weight / 2, ink)]

    return svg.sized(size / 100, 100, drawn(WHITE, 18), drawn(color, 9))
