"""What every page has: an illustration with things to tap, its sentence and the word pop-up."""

from content.kit import motions, stage, svg, ui
from content.kit.palette import FAINT, GO, WHITE
from tools.content.curriculum import course
from tools.content.errors import ContentError
from tools.content.music import effect
from tools.content.scene import Box, Clip, Motion, Track, scene
from tools.content.sound import Sound

from . import layout, popup

CHILD_AREA = (-90, -340, 180, 340)  # what takes a tap on 小栎
_SMALLEST_TARGET = 64
_SHORTEST_ACT = 30  # frames
_GLINT_EVERY = 150


def _tap_area(left, top, width, height) -> Box:
    wide, high = max(width, _SMALLEST_TARGET), max(height, _SMALLEST_TARGET)
    return Box((left - (wide - width) / 2, top - (high - height) / 2, wide, high))


class Act(Clip):
    """A small animation: at rest on frame 1, and at work from frame 2."""

    def shows(self, child, at=(0, 0), delay: int = 0, **placing) -> "Act":
        """Adds something that is only there while it plays."""
        self.add(child, at=at, first=2 + delay, sync=True, **placing)
        return self.reach(2 + delay + getattr(child, "frames", 1))


class Illustration:
    """Fills a clip from back to front. Whatever is named `idle_mc` runs while its page shows."""

    def __init__(self, clip: Clip):
        self.clip = clip
        self.acts: list[Track] = []

    def paint(self, *parts) -> None:
        """Still SVG across the whole page."""
        self.clip.add(svg.art(stage.STAGE, parts), decor=True)

    def place(self, thing, at=(0, 0), **placing) -> None:
        """Something that does not answer a tap."""
        self.clip.add(thing, "idle_mc", at, decor=True, **placing)

    def act(
        self, thing, at, sound, motion=None, *, busy=None, idle=None, area=None, **placing
    ) -> Act:
        """Something that moves and sounds when it is tapped.

        sound: a Sound, or the name of an effect.
        busy: takes the thing's place while it moves.
        idle: wraps the thing while it waits, as `motions.hovering` does.
        area: the bounds that take the tap, where the thing has none of its own.
        """
        number, motion = len(self.acts) + 1, (motion or Motion()).shifted(1)
        act = Act(max([_SHORTEST_ACT, *(max(keys) + 1 for keys in motion.channels.values())]))
        act.add(idle(thing) if idle else thing, "idle_mc", last=1, **placing)
        act.add(busy or thing, first=2, motion=motion, sync=True, **placing)
        if isinstance(sound, Sound) and sound.syllables:
            act.narrate(sound, 2)
        else:
            act.effect(effect(sound) if isinstance(sound, str) else sound, 2)

        left, top, width, height = (side * placing.get("scale", 1) for side in area or thing.bounds)
        if placing.get("flip"):
            left = -left - width
        act.add(_glint(number), "idle_mc", (left + width * 0.85, top + height * 0.15), last=1)
        self.acts.append(self.clip.add(act.stop(1), f"animation_{number}_mc", at, decor=True))
        button = Clip(button=True)
        button.add(_tap_area(left, top, width, height))
        self.clip.add(button, f"animation_{number}_btn", at)
        return act


def _glint(number: int) -> Clip:
    """Now and then it tells that a thing can be tapped."""
    star = svg.art(36, svg.star(0, 0, 17, WHITE, points=4, inner=0.3))
    delay = number * 47 % _GLINT_EVERY
    flash = motions.cycle(1, 20, alpha=(0, 1, 0))
    return motions.looping(star, flash, rest=_GLINT_EVERY - delay, delay=delay)


def add_sentence(clip: Clip, story_page) -> tuple[tuple, list[tuple]]:
    """Lays the sentence over a page. Returns where its horn and each of its words stand."""
    bar = ui.SentenceBar(story_page.text, story_page.pinyin, layout.BAR_WIDTH, horn=True)
    x, y = stage.CENTRE[0], layout.BAR_BOTTOM + bar.bounds[1]
    horn_at, line_at = ((x + a, y + b) for a, b in (bar.horn_at, bar.sentence_at))
    bar.add(ui.icon("speaker", 48, FAINT), at=bar.horn_at)  # while the horn is hidden
    clip.add(bar, at=(x, y))
    clip.add(popup.horn(76, GO), "horn_mc", horn_at)

    places = []
    for index, word in enumerate(story_page.words):
        left, top, width, height = bar.sentence.box(range(*word.span))
        middle = (left + width / 2, top + height / 2)
        button = Clip(button=True)
        button.add(_tap_area(-width / 2, -height / 2, width, height))
        button.add(bar.sentence.highlight(word.text, word.span[0]), at=(-middle[0], -middle[1]))
        places.append((line_at[0] + middle[0], line_at[1] + middle[1]))
        clip.add(button, f"word_{index}_mc", places[-1])
    return horn_at, places


def page(course_number: int, number: int):
    """Decorates the function that draws a page's Illustration, and makes the page's file."""

    def register(draw):
        @scene(f"swfs/courseLearn/course{course_number}/PictureBookPage_{course_number}_{number}")
        def fill(root):
            story_page, illustration = course(course_number).pages[number - 1], Illustration(root)
            draw(illustration)
            if len(illustration.acts) != story_page.animations:
                raise ContentError(f"the page must have {story_page.animations} animations")
            _, places = add_sentence(root, story_page)
            root.add(popup.word_popup(story_page.words, places), "word_mc", hidden=True)

        return draw

    return register


def illustration_of(draw) -> Illustration:
    """A page's picture by itself, for a cover or the help."""
    illustration = Illustration(Clip())
    draw(illustration)
    return illustration
