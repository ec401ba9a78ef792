#!/bin/sh
# Builds the readers' fuzz target with clang and runs it: tests/fuzz/run.sh [SECONDS]. Inputs that
# break a reader are left in build/fuzz/ as crash-* files.
set -eu
cd "$(dirname "$0")/../.."
out=build/fuzz
mkdir -p "$out/corpus"
# The first byte of an input chooses the reader: even for a scene, odd for a record.
python3 - "$out/corpus" <<'SEEDS'
import pathlib, sys
corpus = pathlib.Path(sys.argv[1])
scenes = sorted(pathlib.Path("build/release/content/swfs").rglob("*.scene"))
for number, scene in enumerate(s for s in scenes if s.stat().st_size < 60000):
    (corpus / f"scene-{number}").write_bytes(b"\0" + scene.read_bytes())
records = [
    '{"openCourseArr": [[true, false]], "wordStock": [[[true, false, true]]], "bgSoundState": 1}',
    '{"__testingHistory": [[true, false], [false]]}',
    '{"myObj": {"dateArr": ["2026-1-1"], "toysArr": [true, false], "newNum": 3, "newAll": true}}',
]
for number, record in enumerate(records):
    (corpus / f"record-{number}").write_bytes(b"\1" + record.encode())
SEEDS
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -Isrc -Ibuild/release/generated $(pkg-config --cflags fmt) \
    tests/fuzz/ReadersFuzz.cpp src/engine/content/SceneFile.cpp src/engine/content/ContentFolder.cpp \
    src/engine/storage/Value.cpp src/engine/storage/ValueJson.cpp \
    src/services/progress/Progress.cpp src/reward/ToyRoomRecord.cpp src/reward/room/Actions.cpp \
    $(pkg-config --libs fmt) -o "$out/readers"
cd "$out"
./readers -max_total_time="${1:-600}" -max_len=65536 -timeout=10 corpus
