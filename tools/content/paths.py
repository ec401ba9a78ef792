"""Where the content build finds its sources and keeps what it has baked."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"

# Outside the build folder, so that a clean build need not fetch or bake again.
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "glyphora"
PACKAGES = CACHE / "packages" / "node_modules"
