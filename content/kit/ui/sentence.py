"""Sentences with pinyin over each character."""

from dataclasses import dataclass

from tools.content import fonts
from tools.content.errors import ContentError
from tools.content.scene import Art, Clip, Text
from tools.content.sound import FRAME_RATE, Sound

from .. import svg
from ..palette import ACCENT, HIGHLIGHT, INK, PINYIN, WOOD
from .panels import plate

# In character sizes.
_PITCH, _MARK_PITCH = 1.18, 0.62
_PINYIN_SIZE, _PINYIN_RISE = 0.42, 0.8
_LINE_HEIGHT, _CHARACTER_DROP = 1.8, 0.27

_OPENING = "“‘（《"
_MARKS = "，。！？、：；”’）》…—,.!? " + _OPENING


@dataclass
class Cell:
    """One character or punctuation mark. `x` and `y` are the middle of it and its pinyin."""

    character: str
    syllable: str | None
    width: float
    x: float = 0
    y: float = 0


def _cells(text: str, pinyin: str, size: float) -> list[Cell]:
    syllables = pinyin.translate({ord(mark): " " for mark in _MARKS}).split()
    if len(syllables) != sum(character not in _MARKS for character in text):
        raise ContentError(f"{pinyin!r} has not one syllable for each character of {text!r}")
    cells = []
    for character in text:
        if character in _MARKS:
            cells.append(Cell(character, None, size * _MARK_PITCH))
        else:
            syllable = syllables.pop(0)
            needed = fonts.width(syllable + " ", size * _PINYIN_SIZE)
            cells.append(Cell(character, syllable, max(size * _PITCH, needed)))
    return cells


def _width(cells: list[Cell]) -> float:
    return sum(cell.width for cell in cells)


def _wrapped(cells: list[Cell], width: float) -> list[list[Cell]]:
    """Breaks after punctuation where the line is half full by then, and never just before it."""
    if _width(cells) <= width:
        return [cells]
    breaks = [
        n
        for n in range(1, len(cells))
        if (cells[n].syllable or cells[n].character in _OPENING)
        and cells[n - 1].character not in _OPENING
        and _width(cells[:n]) <= width
    ]
    if not breaks:
        raise ContentError(f"a sentence cannot be wrapped to the width {width:g}")
    lines = -(-_width(cells) // width)
    roomy = [n for n in breaks if _width(cells[n:]) <= width * (lines - 1)] or breaks[-1:]
    even = _width(cells) / lines
    at = min(roomy, key=lambda n: (bool(cells[n - 1].syllable), abs(_width(cells[:n]) - even)))
    return [cells[:at], *_wrapped(cells[at:], width)]


def split_lines(text: str, pinyin: str, size: float, width: float) -> list[tuple[str, str]]:
    """The text and the pinyin of each line that a sentence would be set in."""
    return [
        (
            "".join(cell.character for cell in cells),
            " ".join(cell.syllable for cell in cells if cell.syllable),
        )
        for cells in _wrapped(_cells(text, pinyin, size), width)
    ]


class Sentence(Clip):
    """Centred lines. `cells[i]` is where `text[i]` stands; the `marked` words are highlighted."""

    def __init__(self, text, pinyin, size=52, width=900, color=INK, marked=(), pinyin_color=PINYIN):
        super().__init__()
        self.text, self.size = text, size
        self.cells = _cells(text, pinyin, size)
        lines = _wrapped(self.cells, width)
        for row, cells in enumerate(lines):
            x = -_width(cells) / 2
            for cell in cells:
                cell.x = x + cell.width / 2
                cell.y = (row - (len(lines) - 1) / 2) * size * _LINE_HEIGHT
                x += cell.width
        wide, high = max(map(_width, lines)), len(lines) * size * _LINE_HEIGHT
        self.bounds = (-wide / 2, -high / 2, wide, high)
        accented = set()
        for word in marked:
            self.add(self._marker(self.find(word)))
            accented.update(self.find(word))
        for index, cell in enumerate(self.cells):
            self._write(
                self, cell, *((ACCENT, ACCENT) if index in accented else (color, pinyin_color))
            )

    def find(self, word: str, start: int = 0) -> range:
        """The indexes of a word's cells."""
        index = self.text.find(word, start)
        if index < 0:
            raise ContentError(f"{self.text!r} does not hold {word!r}")
        return range(index, index + len(word))

    def box(self, indexes) -> tuple[float, float, float, float]:
        """The bounds round some cells, for a tap area."""
        cells, half = [self.cells[index] for index in indexes], self.size * _LINE_HEIGHT / 2 - 2
        left = min(cell.x - cell.width / 2 for cell in cells)
        right = max(cell.x + cell.width / 2 for cell in cells)
        return left, cells[0].y - half, right - left, cells[-1].y - cells[0].y + 2 * half

    def highlight(self, word: str, start: int = 0, button: bool = False) -> Clip:
        """The word marked, to be placed over the sentence at the same point."""
        clip, indexes = Clip(button=button), self.find(word, start)
        clip.add(self._marker(indexes))
        for index in indexes:
            self._write(clip, self.cells[index], ACCENT, ACCENT)
        return clip

    def karaoke(self, sound: Sound, first: int = 1) -> Clip:
        """Lights each character as a sound that starts on frame `first` says it.

        Place it over the sentence at the same point, with `sync=True`.
        """
        clip = Clip(frames=first + sound.frames + 1)
        spoken = [index for index, cell in enumerate(self.cells) if cell.syllable]
        starts = [first + round(start * FRAME_RATE) for start, _ in sound.syllables]
        for index, start, after in zip(spoken, starts, [*starts[1:], first + sound.frames]):
            lit = self.highlight(self.text[index], index)
            clip.add(lit, first=start, last=max(start, after - 1), decor=True)
        return clip

    def _marker(self, indexes) -> Art:
        rows = dict.fromkeys(self.cells[index].y for index in indexes)
        boxes = [self.box([n for n in indexes if self.cells[n].y == y]) for y in rows]
        shapes = [svg.rect(x + 1, y, w - 2, h, HIGHLIGHT, self.size / 4) for x, y, w, h in boxes]
        return svg.art(self.box(indexes), shapes)

    def _write(self, clip: Clip, cell: Cell, color: str, pinyin_color: str) -> None:
        y = cell.y + self.size * _CHARACTER_DROP
        # The type sets these marks in the left half of a full square.
        nudge = self.size * 0.16 if cell.character in "，。、" else 0
        clip.add(Text(cell.character, self.size, color, bold=True), at=(cell.x + nudge, y))
        if cell.syllable:
            syllable = Text(cell.syllable, self.size * _PINYIN_SIZE, pinyin_color)
            clip.add(syllable, at=(cell.x, y - self.size * _PINYIN_RISE))


class SentenceBar(Clip):
    """A sentence on a wooden bar, set smaller and then on two lines when it is long.

    `sentence` stands at `sentence_at`. With `horn`, room is left for one at `horn_at`. Without a
    `width` the bar fits its sentence.
    """

    _SIZES = (56, 52, 48, 44)
    _WIDEST, _MARGIN, _HORN_ROOM = 980, 30, 88

    def __init__(self, text, pinyin, width=None, marked=(), horn: bool = False, color=WOOD):
        super().__init__()
        horn_room = self._HORN_ROOM if horn else 0
        room = (width or self._WIDEST) - 2 * self._MARGIN - horn_room
        fitting = (size for size in self._SIZES if _width(_cells(text, pinyin, size)) <= room)
        self.sentence = Sentence(text, pinyin, next(fitting, self._SIZES[-1]), room, marked=marked)
        width = width or self.sentence.bounds[2] + 2 * self._MARGIN + horn_room
        height = self.sentence.bounds[3] + 40
        self.bounds = (-width / 2, -height / 2, width, height)
        self.sentence_at = (horn_room / 2, 0)
        self.horn_at = (-width / 2 + 66, -2)
        self.add(plate(width, height, color))
        self.add(self.sentence, at=self.sentence_at)
