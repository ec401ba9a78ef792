"""What a scene is written with. docs/content.md is the guide."""

from .clip import Clip, Track
from .leaves import Art, Box, Line, Text, picture
from .motion import Motion
from .registry import scene, speech, symbol

__all__ = [
    "Art",
    "Box",
    "Clip",
    "Line",
    "Motion",
    "Text",
    "Track",
    "picture",
    "scene",
    "speech",
    "symbol",
]
