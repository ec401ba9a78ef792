"""The voice: every spoken line is made by `say`."""

from ..baking import baked
from ..errors import ContentError
from ..sound import Sound
from .line import read_line
from .prosody import plan
from .synthesis import speak

__all__ = ["say"]


def say(text: str, pinyin: str) -> Sound:
    """Speaks `text`, read as `pinyin`: a tone-marked syllable a character, as in a dictionary."""
    try:
        phrases = read_line(text, pinyin)
        return baked(text, "voice", phrases, lambda: speak(plan(phrases)))
    except ContentError as error:
        raise ContentError(f'spoken line "{text}" ({pinyin}): {error}') from None
