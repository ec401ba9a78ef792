"""Pictures by name, each a square SVG document with the view box 0 0 128 128."""

import functools
import json

from .errors import ContentError
from .paths import PACKAGES


@functools.cache
def _noto() -> dict:
    return json.loads((PACKAGES / "@iconify-json/noto/icons.json").read_text())["icons"]


@functools.cache
def svg(name: str) -> str:
    if name not in _noto():
        raise ContentError(f"no picture is named {name!r}")
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'viewBox="0 0 128 128">{_noto()[name]["body"]}</svg>'
    )
