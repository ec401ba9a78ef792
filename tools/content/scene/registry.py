"""How a module says which scene files and library symbols it makes."""

import sys
from dataclasses import dataclass
from typing import Callable

from .clip import Clip


@dataclass(frozen=True)
class Job:
    module: str
    is_scene: bool
    name: str  # a scene's path without its suffix, or a symbol's name
    make: Callable  # returns a Clip or a Sound


JOBS: list[Job] = []


def _registering_module() -> str:
    """The module whose top level is running."""
    frame = sys._getframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


def scene(path: str, *arguments):
    """Decorates a function that fills the root clip of a scene file: f(root, *arguments)."""

    def register(fill):
        def make():
            root = Clip()
            fill(root, *arguments)
            return root

        JOBS.append(Job(_registering_module(), True, path, make))
        return fill

    return register


def symbol(name: str, *arguments):
    """Decorates a function that returns a library symbol, a Clip or a Sound: f(*arguments)."""

    def register(make):
        JOBS.append(Job(_registering_module(), False, name, lambda: make(*arguments)))
        return make

    return register


def speech(name: str, text: str, pinyin: str) -> None:
    """A spoken line as a library symbol."""
    from ..voice import say

    symbol(name, text, pinyin)(say)
