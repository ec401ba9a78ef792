"""Turns a clip into a scene file, with the art and sound files that it names."""

import hashlib
import json
import os
from pathlib import Path
from xml.parsers import expat

from ..errors import ContentError
from ..sound import Sound
from .clip import Clip, Track
from .leaves import Art, Box, Line, Text
from .motion import REST
from .opacity import without_layers

FORMAT = 1
_ADDED = ("x", "y", "rotation")  # a motion adds to these, and multiplies the others


def _short(number: float) -> float:
    number = round(number, 3)
    return int(number) if number == int(number) else number


def _shorts(numbers) -> list[float]:
    return [_short(number) for number in numbers]


def _compact(value) -> str:
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def digest(text: str) -> str:
    return hashlib.sha1(text.encode()).hexdigest()[:16]


class Output:
    """The content folder, and which of its files one job has made."""

    def __init__(self, folder: Path):
        self.folder = folder
        self.files: set[str] = set()

    def write(self, name: str, data: bytes) -> str:
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(f"{path.name}.{os.getpid()}")
        draft.write_bytes(data)
        draft.replace(path)
        self.files.add(name)
        return name

    def _has(self, name: str) -> bool:
        """Art and sound are named by their content, so a file that is there is right."""
        self.files.add(name)
        return (self.folder / name).exists()

    def art(self, document: str) -> str:
        try:
            expat.ParserCreate().Parse(document, True)
        except expat.ExpatError as error:
            near = document[max(0, error.offset - 60) : error.offset + 60]
            raise ContentError(f"art is not well-formed SVG ({error}): {near}") from None
        document = without_layers(document)
        name = f"art/{digest(document)}.svg"
        return name if self._has(name) else self.write(name, document.encode())

    def sound(self, sound: Sound) -> str:
        name = f"sounds/{sound.path.name}"
        return name if self._has(name) else self.write(name, sound.path.read_bytes())

    def scene(self, name: str, root: Clip) -> str:
        return self.write(name, _SceneWriter(self).text(root).encode())


class _SceneWriter:
    def __init__(self, output: Output):
        self._output = output
        self._indexes: dict[str, int] = {}  # by the definition's text, so equal ones are shared
        self._known: dict[int, int] = {}  # by the identity of the Python object

    def text(self, root: Clip) -> str:
        if not isinstance(root, Clip):
            raise ContentError(f"expected a Clip or a Sound, not {type(root).__name__}")
        index = self._define(root)
        definitions = ",\n".join(self._indexes)
        return f'{{"format":{FORMAT},"root":{index},"defs":[\n{definitions}\n]}}\n'

    def _define(self, thing) -> int:
        if id(thing) not in self._known:
            text = _compact(self._describe(thing))
            self._known[id(thing)] = self._indexes.setdefault(text, len(self._indexes))
        return self._known[id(thing)]

    def _describe(self, thing) -> dict:
        match thing:
            case Clip():
                return self._clip(thing)
            case Art():
                file = self._output.art(thing.document())
                return {"type": "art", "file": file, "bounds": _shorts(thing.bounds)}
            case Box():
                color = {"color": thing.color} if thing.color else {}
                return {"type": "box", "bounds": _shorts(thing.bounds)} | color
            case Line():
                points = [_shorts(point) for point in thing.points]
                return dict(type="line", points=points, width=thing.width, color=thing.color)
            case Text():
                plain = ("text", "size", "color", "align", "leading")
                optional = ("bold", "outline", "wrap", "editable")
                return (
                    {"type": "text", "bounds": _shorts(thing.bounds)}
                    | {name: getattr(thing, name) for name in plain}
                    | {name: getattr(thing, name) for name in optional if getattr(thing, name)}
                )
            case Sound():
                return {"type": "sound", "file": self._output.sound(thing), "name": thing.name}
        raise ContentError(f"a clip cannot hold {thing!r}")

    def _clip(self, clip: Clip) -> dict:
        fields = {
            "button": clip.button,
            "labels": clip.labels,
            "stops": sorted(clip.stops),
            "sounds": [
                {"frame": frame, "def": self._define(sound), "narration": narration}
                for frame, sound, narration in clip.cues
            ],
            "tracks": [self._track(track, clip) for track in clip.tracks],
        }
        return {"type": "clip", "frames": clip.frames} | {k: v for k, v in fields.items() if v}

    def _track(self, track: Track, clip: Clip) -> dict:
        fields = {"def": self._define(track.child)}
        optional = {"name": track.name, "first": track.first > 1 and track.first}
        optional |= {"last": track.last} | track.flags
        fields |= {name: value for name, value in optional.items() if value}
        if track.mask:
            fields["mask"] = clip.tracks.index(track.mask)
        for name, placed in track.placement.items():
            if keys := track.channels.get(name):
                fields[name] = [
                    [frame, _short(placed + value if name in _ADDED else placed * value), ease]
                    for frame, (value, ease) in sorted(keys.items())
                ]
            elif placed != REST[name]:
                fields[name] = _short(placed)
        return fields
