"""Titles, digits and single words."""

from tools.content.scene import Art, Clip, Text

from .. import svg
from ..palette import GO, INK, PAPER, PINYIN, RED, WHITE, WOOD, tint
from .panels import plate


def title(text: str, size: float = 56, color: str = INK, outline: str = WHITE, **more) -> Text:
    """Outlined words that read on any backdrop. Takes what Text takes."""
    return Text(text, size, color, bold=True, outline=(outline, max(3, size * 0.09)), **more)


def digits(size: float = 56, color: str = GO, outline: str = WHITE, count: int = 10) -> Clip:
    """Shows the number n on frame n + 1."""
    return Clip().add_frames(title(str(number), size, color, outline) for number in range(count))


def badge(text: str | int, size: float = 64, color: str = GO) -> Clip:
    """A number or a character on a small round sticker."""
    clip = Clip()
    clip.add(svg.sized(size / 100, 100, svg.circle(0, 0, 50, WHITE), svg.circle(0, 0, 43, color)))
    clip.add(Text(str(text), size * (0.62 if len(str(text)) == 1 else 0.52), WHITE, bold=True))
    return clip


def grid(size: float = 320, paper: str = WHITE, color: str = RED) -> Art:
    """The 田 square that characters are written in."""
    edge = max(2, size / 90)
    half, dash = size / 2 - edge / 2, f"{size / 34:.1f} {size / 34:.1f}"
    frame = {"stroke": tint(color, 0.2), "stroke_width": edge}
    cross = f"M{-half} 0H{half}M0 {-half}V{half}"
    return svg.art(
        size,
        svg.rect(-half, -half, 2 * half, 2 * half, paper, size / 24, **frame),
        svg.line(cross, tint(color, 0.62), edge * 0.55, stroke_dasharray=dash),
    )


def word_tile(
    text: str,
    size: float = 104,
    color: str = WOOD,
    ink: str = INK,
    pinyin: str | None = None,
    button: bool = False,
) -> Clip:
    """A word on a block. It is `size` square, wider for more characters and taller with pinyin."""
    letter, above = size * 0.64, size * 0.26 if pinyin else 0
    tile = Clip(button=button)
    width = size + letter * (len(text) - 1) * (1.2 if pinyin else 1)
    tile.add(plate(width, size + above, color, PAPER, size * 0.075, size * 0.22))
    syllables = pinyin.split() if pinyin else []
    for index, character in enumerate(text):
        x = (index - (len(text) - 1) / 2) * letter * (1.2 if pinyin else 1)
        tile.add(Text(character, letter, ink, bold=True), at=(x, above / 2))
        if syllables:
            tile.add(Text(syllables[index], size * 0.22, PINYIN), at=(x, -size * 0.37))
    return tile
