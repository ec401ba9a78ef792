"""A baked sound, as the voice and the music hand it to the scenes."""

import math
from dataclasses import dataclass
from pathlib import Path

FRAME_RATE = 25


@dataclass(frozen=True)
class Sound:
    path: Path  # an Ogg Opus file in the cache, named by the hash of its input
    seconds: float
    name: str  # what is said or played, for logs and glyphora-drive
    syllables: tuple[tuple[float, float], ...] = ()  # start and end of each spoken syllable

    @property
    def frames(self) -> int:
        """How many frames a timeline needs to play all of it."""
        return math.ceil(self.seconds * FRAME_RATE)
