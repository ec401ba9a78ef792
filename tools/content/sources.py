"""Which sources a scene module depends on, so that the build redoes only what changed."""

import ast
import functools
import hashlib
from pathlib import Path

from .paths import CONTENT, ROOT

_COMPILER = Path(__file__).parent
_PINS = ROOT / "tools/packages/package-lock.json"


def _files(folder: Path) -> list[Path]:
    return sorted(p for p in folder.rglob("*") if p.is_file() and "__pycache__" not in p.parts)


@functools.cache
def _hash(path: Path) -> bytes:
    return hashlib.sha1(str(path.relative_to(ROOT)).encode() + path.read_bytes()).digest()


def _combined(paths) -> str:
    return hashlib.sha1(b"".join(map(_hash, paths))).hexdigest()


def _module_name(path: Path) -> str:
    return ".".join(path.relative_to(ROOT).with_suffix("").parts).removesuffix(".__init__")


@functools.cache
def _imports(path: Path) -> set[Path]:
    """The files under content/ that a module imports."""
    named = []
    for node in ast.walk(ast.parse(path.read_text(), str(path))):
        if isinstance(node, ast.Import):
            named += [ROOT.joinpath(*alias.name.split(".")) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = path.parents[node.level - 1] if node.level else ROOT
            base = base.joinpath(*(node.module or "").split("."))
            named += [base] + [base / alias.name for alias in node.names]
    files = (file for name in named for file in (name.with_suffix(".py"), name / "__init__.py"))
    return {file for file in files if file.is_relative_to(CONTENT) and file.is_file()}


def fingerprint() -> str:
    """Changes when any source does."""
    return _combined([_PINS, *_files(_COMPILER), *_files(CONTENT)])


def module_fingerprints() -> dict[str, str]:
    """For each scene module, a text that changes when anything it is made from does."""
    data = [path for path in _files(CONTENT) if path.suffix != ".py"]
    common = _combined([_PINS, *_files(_COMPILER), *data])
    result = {}
    for path in sorted((CONTENT / "scenes").rglob("*.py")):
        reached, waiting = set(), {path}
        while waiting:
            reached |= waiting
            waiting = set().union(*map(_imports, waiting)) - reached
        result[_module_name(path)] = common + _combined(sorted(reached))
    return result
