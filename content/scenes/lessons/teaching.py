"""How characters and terms look wherever they are taught: in the classroom and on a word card."""

from content.kit import strokes, ui
from content.kit.palette import ACCENT, FAINT, INK, LEAVE, PINYIN
from tools.content.music import effect
from tools.content.scene import Box, Clip, Text, picture

_STROKES_LEAD_IN, _STROKES_REST = 8, 16  # frames


def terms_of(course) -> list:
    """Every (word, term) of a course, in the order of their frames."""
    return [(word, term) for word in course.words for term in word.terms]


def written_term(word, term, size: float, pitch: float = 1.12) -> Clip:
    """A term under its pinyin, with the character that is being taught in colour."""
    clip = Clip()
    widest = max(Text(syllable, size * 0.4).bounds[2] for syllable in term.syllables)
    letters = size * 0.4 * min(1, size * pitch * 0.94 / widest)
    for index, (character, syllable) in enumerate(zip(term.text, term.syllables)):
        x = (index - (len(term.text) - 1) / 2) * size * pitch
        ink, pencil = (ACCENT, ACCENT) if character == word.text else (INK, PINYIN)
        clip.add(Text(syllable, letters, pencil), at=(x, -size * 0.58))
        clip.add(Text(character, size, ink, bold=True), at=(x, size * 0.24))
    return clip


def writing_pad(size: float, opacity: float = 1) -> Clip:
    """A blue grid for the child's own strokes. Its origin is its top left corner."""
    pad, middle = Clip(), (size / 2, size / 2)
    pad.add(ui.grid(size, color=LEAVE), at=middle, alpha=opacity)
    if opacity < 1:
        pad.add(ui.grid(size, "none", LEAVE), at=middle)
    pad.add(picture("pencil", 42), at=(size - 29, size - 29))
    return pad


def ink_mask(size: float) -> Box:
    """Keeps the ink inside the rim of a pad at the same place."""
    return Box((4, 4, size - 8, size - 8))


def write_stroke_order(clip: Clip, word, size: float, at, first: int) -> int:
    """Covers a grid with a fresh one, and writes the character there. Returns the last frame."""
    before = len(clip.tracks)
    clip.add(ui.grid(size), at=at, first=first)
    clip.add(strokes.character(word.text, size, FAINT), at=at, first=first)
    spans = strokes.write(clip, word.text, size, at, first + _STROKES_LEAD_IN, speed=0.85)
    for start, _ in spans:
        clip.effect(effect("brush"), start)
    last = spans[-1][1] + _STROKES_REST
    for track in clip.tracks[before:]:
        track.last = track.last or last
    clip.reach(last)
    return last
