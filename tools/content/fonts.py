"""The fonts shipped with the content, and enough of TrueType to measure text in them."""

import functools
import struct
from pathlib import Path

from .errors import ContentError

_SYSTEM = Path("/usr/share/fonts/truetype")
LATIN = _SYSTEM / "andika/Andika-Regular.ttf"
LATIN_BOLD = _SYSTEM / "andika/Andika-Bold.ttf"
CHINESE = _SYSTEM / "arphic-gkai00mp/gkai00mp.ttf"
ALL = (LATIN, LATIN_BOLD, CHINESE)


def _unicode_glyphs(data: bytes, cmap: int) -> dict[int, int]:
    """The glyph of each code point, from the font's format 4 character map."""
    (count,) = struct.unpack_from(">H", data, cmap + 2)
    maps = [struct.unpack_from(">HHI", data, cmap + 4 + 8 * n) for n in range(count)]
    table = cmap + next(at for platform, encoding, at in maps if (platform, encoding) == (3, 1))
    (size,) = struct.unpack_from(">H", data, table + 6)
    row = f">{size // 2}H"
    ends = struct.unpack_from(row, data, table + 14)
    starts, deltas, offsets = (
        struct.unpack_from(row, data, table + 16 + size * n) for n in (1, 2, 3)
    )
    glyphs = {}
    for n, (start, end, delta, offset) in enumerate(zip(starts, ends, deltas, offsets)):
        for code in range(start, min(end, 0xFFFE) + 1):
            glyph = code
            if offset:
                at = table + 16 + size * 3 + 2 * n + offset + 2 * (code - start)
                (glyph,) = struct.unpack_from(">H", data, at)
            if glyph:
                glyphs[code] = (glyph + delta) & 0xFFFF
    return glyphs


@functools.cache
def _advances(font: Path) -> dict[int, float]:
    """The advance of each code point, in ems."""
    data = font.read_bytes()
    (count,) = struct.unpack_from(">H", data, 4)
    entries = (struct.unpack_from(">4sII", data, 12 + 16 * n) for n in range(count))
    tables = {tag: at for tag, _, at in entries}
    (em,) = struct.unpack_from(">H", data, tables[b"head"] + 18)
    (metrics,) = struct.unpack_from(">H", data, tables[b"hhea"] + 34)
    widths = struct.unpack_from(f">{2 * metrics}H", data, tables[b"hmtx"])[::2]
    glyphs = _unicode_glyphs(data, tables[b"cmap"])
    return {code: widths[min(glyph, metrics - 1)] / em for code, glyph in glyphs.items()}


def width(text: str, size: float, bold: bool = False) -> float:
    """How wide one line of text is."""
    latin, chinese = _advances(LATIN_BOLD if bold else LATIN), _advances(CHINESE)
    total = 0.0
    for character in text:
        advance = latin.get(ord(character), chinese.get(ord(character)))
        if advance is None:
            raise ContentError(f"no font has the glyph {character!r} of {text!r}")
        total += advance
    return total * size
