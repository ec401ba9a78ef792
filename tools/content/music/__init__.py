"""Tunes and effects, baked from the scores in content/music. See docs/sound.md."""

import functools
import tomllib
from collections.abc import Callable
from pathlib import Path

from .. import paths
from ..baking import Take, baked, code_version
from ..errors import ContentError
from ..sound import Sound
from .effects import make_effect
from .tunes import make_tune

__all__ = ["effect", "effect_names", "notes", "tune", "tune_names"]

SCORES = paths.CONTENT / "music"


def tune_names() -> list[str]:
    return sorted(path.stem for path in (SCORES / "tunes").glob("*.toml"))


def effect_names() -> list[str]:
    return sorted(_read(SCORES / "effects.toml"))


def tune(name: str) -> Sound:
    """A piece from content/music/tunes."""
    if name not in tune_names():
        raise ContentError(f'there is no tune "{name}", only {", ".join(tune_names())}')
    return _bake(name, _read(SCORES / "tunes" / f"{name}.toml"), make_tune)


def effect(name: str) -> Sound:
    """A sound from content/music/effects.toml."""
    if name not in effect_names():
        raise ContentError(f'there is no effect "{name}", only {", ".join(effect_names())}')
    return _bake(name, _read(SCORES / "effects.toml")[name], make_effect)


def notes(instrument: str, score: str, tempo: float = 120) -> Sound:
    """A little sound of a scene's own, such as `notes("harp", "C5:1/2 E5 G5:2")`."""
    layer = f"{instrument}: {score}"
    return _bake(layer, {"tempo": tempo, "layers": [layer]}, make_effect)


@functools.cache
def _read(path: Path) -> dict:
    try:
        return tomllib.loads(path.read_text("utf-8"))
    except tomllib.TOMLDecodeError as error:
        raise ContentError(f"{path.relative_to(paths.ROOT)}: {error}") from None


def _bake(name: str, recipe: dict, make: Callable[[dict], Take]) -> Sound:
    speaks = any("say:" in layer for layer in recipe.get("layers", ()))
    inputs = (recipe, code_version("voice") if speaks else None)
    try:
        return baked(name, "music", inputs, lambda: make(recipe))
    except ContentError as error:
        raise ContentError(f'sound "{name}": {error}') from None
