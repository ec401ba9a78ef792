"""Pieces of landscape to place on a clip. Things that grow stand on their origin."""

import random

from tools.content.scene import Art, Clip, Motion

from . import motions, shapes, svg
from .palette import WHITE


def cloud(scale: float = 1, color: str = WHITE) -> Art:
    return svg.sized(scale, (-94, -64, 192, 96), shapes.cloud(0, 0, color=color))


def drifting_cloud(scale: float = 1, color: str = WHITE, distance: float = 36) -> Clip:
    return motions.looping(
        cloud(scale, color), motions.drift(distance, frames=round(300 + 200 * scale))
    )


def sun(scale: float = 1) -> Art:
    return svg.sized(scale, 220, shapes.sun(0, 0))


def tuft(scale: float = 1) -> Art:
    return svg.sized(scale, (-21, -31, 42, 32), shapes.tuft(0, 0))


def bush(scale: float = 1, color: str = shapes.LEAF, flowers: str | None = None) -> Art:
    return svg.sized(scale, (-86, -94, 172, 109), shapes.bush(0, 0, 1, color, flowers))


def tree(scale: float = 1, color: str = shapes.LEAF, fruit: str | None = None) -> Art:
    return svg.sized(scale, (-146, -326, 292, 344), shapes.tree(0, 0, 1, color, fruit))


def pine(scale: float = 1, snow: bool = False) -> Art:
    return svg.sized(scale, (-85, -256, 170, 259), shapes.pine(0, 0, snow=snow))


def cottage(scale: float = 1) -> Art:
    return svg.sized(scale, (-105, -187, 210, 188), shapes.cottage(0, 0))


def stone(scale: float = 1) -> Art:
    return svg.sized(scale, (-44, -42, 88, 43), shapes.stone(0, 0))


def seaweed(scale: float = 1, color: str = "#35B07E") -> Art:
    return svg.sized(scale, (-56, -178, 112, 182), shapes.seaweed(0, 0, 1, color))


def bubble(size: float = 30) -> Art:
    skin = svg.circle(0, 0, 46, svg.radial((WHITE, 0.05), (WHITE, 0.1), (WHITE, 0.45)))
    rim = svg.circle(0, 0, 46, "none", stroke=WHITE, stroke_width=5, opacity=0.7)
    return svg.sized(size / 100, 100, skin, rim, svg.line("M-28 -10Q-24 -26 -8 -30", WHITE, 8))


def shower(things: list[Art], area, count: int, frames: int, slant: float = 0, up=False) -> Clip:
    """Things that fall, or rise, through an area for ever, each taking about `frames`."""
    left, top, width, height = area
    clip, chance = Clip(), random.Random(count)
    for index in range(count):
        period = round(frames * chance.uniform(0.85, 1.2))
        begun = chance.randrange(1, period)  # on its way already when the clip starts
        particle = Clip(period)
        for start in (1 - begun, 1 - begun + period):
            trip = Motion().key(start, x=0, y=0)
            trip.key(start + period, "linear", x=slant, y=-height if up else height)
            shown = dict(first=max(1, start), last=min(period, start + period - 1))
            particle.add(things[index % len(things)], motion=trip, **shown)
        x = left + (index + chance.random()) * width / count
        clip.add(particle, at=(x, top + height if up else top), decor=True)
    return clip


def rainfall(area=(40, -30, 1024, 830), count: int = 26) -> Clip:
    drop = svg.art((-6, -17, 12, 34), svg.line("M2 -13L-2 13", "#EAF6FF", 4, opacity=0.8))
    return shower([drop], area, count, 34, -area[3] * 0.12)


def snowfall(area=(0, -20, 1000, 810), count: int = 24) -> Clip:
    flakes = [svg.art(2 * r + 2, svg.circle(0, 0, r, WHITE)) for r in (4, 6, 8)]
    return shower(flakes, area, count, 260, 40)


def bubbles(area=(20, -30, 980, 830), count: int = 9) -> Clip:
    return shower([bubble(size) for size in (16, 24, 34)], area, count, 280, 20, up=True)
