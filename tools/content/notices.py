"""The licences of the outside material, which are installed with the app."""

from pathlib import Path

from .paths import PACKAGES

_DEBIAN = Path("/usr/share/doc")

FILES = {
    "noto-emoji-apache-2.0.txt": Path("/usr/share/common-licenses/Apache-2.0"),
    "hanzi-writer-data.txt": PACKAGES / "hanzi-writer-data/ARPHICPL.TXT",
    "arphic-kaitim-gb.txt": _DEBIAN / "fonts-arphic-gkai00mp/copyright",
    "andika.txt": _DEBIAN / "fonts-sil-andika/copyright",
    "gcin-voice.txt": _DEBIAN / "gcin-voice/copyright",
    "fluid-soundfont.txt": _DEBIAN / "fluid-soundfont-gm/copyright",
}
