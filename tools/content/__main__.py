"""python3 -m tools.content FOLDER builds the content into FOLDER."""

import argparse
import sys
from pathlib import Path

from .build import build

parser = argparse.ArgumentParser(prog="python3 -m tools.content", description=__doc__)
parser.add_argument("folder", type=Path)
faults = build(parser.parse_args().folder.resolve())
for fault in faults:
    print(f"content: {fault}", file=sys.stderr)
sys.exit(1 if faults else 0)
