#!/bin/sh
# Builds the readers' fuzz target with clang and runs it on each reader in turn, from its seeds:
# tests/fuzz/run.sh [SECONDS_EACH]. The build folder ($GLYPHORA_BUILD, or build/release) must be
# built. Inputs that break a reader are left in its fuzz/ folder as crash-* files.
set -eu
cd "$(dirname "$0")/../.."
if ! command -v clang++ >/dev/null; then
    echo "The readers' fuzz target needs clang++, which is not installed: skipped."
    exit 77
fi
build=${GLYPHORA_BUILD:-build/release}
out=$build/fuzz
mkdir -p "$out/scenes" "$out/records"
# The first byte of an input chooses the reader: even for a scene, odd for a record.
python3 - "$build" "$out" <<'SEEDS'
import pathlib, sys
build, out = (pathlib.Path(argument) for argument in sys.argv[1:])
scenes = sorted((build / "content/swfs").rglob("*.scene"))
for number, scene in enumerate(s for s in scenes if s.stat().st_size < 60000):
    (out / "scenes" / f"scene-{number}").write_bytes(b"\0" + scene.read_bytes())
records = [
    '{"openCourseArr": [[true, false]], "wordStock": [[{"read": true}, {"game": "yes"}]], "x": 1}',
    '{"bgSoundState": 2, "recordOpenArr": [false, 99], "ModuleLock": {"0": []}}',
    '{"__testingHistory": [[true, false], [false]]}',
    '{"myObj": {"dateArr": ["2026-1-1"], "toysArr": [true, false], "newNum": 3, "newAll": true}}',
    '{"myObj": {"toysArr": [false, "true"], "newNum": 2.5, "newStory": 1}}',
]
for number, record in enumerate(records):
    (out / "records" / f"record-{number}").write_bytes(b"\1" + record.encode())
SEEDS
# One source a compiler, side by side, so that ccache (if there is one) can keep each.
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all"
mkdir -p "$out/objects"
printf '%s\n' tests/fuzz/ReadersFuzz.cpp src/engine/content/SceneFile.cpp \
    src/engine/content/ContentFolder.cpp src/engine/storage/Value.cpp \
    src/engine/storage/ValueJson.cpp src/services/progress/Progress.cpp \
    src/reward/ToyRoomRecord.cpp src/reward/room/Actions.cpp |
    xargs -P "$(nproc)" -I{} sh -c 'exec $0 clang++ $1 -Isrc -I"$2/generated" $3 -c {} \
        -o "$4/objects/$(basename {} .cpp).o"' "$(command -v ccache || echo exec)" "$flags" \
        "$build" "$(pkg-config --cflags fmt)" "$out"
clang++ $flags "$out"/objects/*.o $(pkg-config --libs fmt) -o "$out/readers"
cd "$out"
for reader in scenes records; do
    echo "Fuzzing the readers of $reader for ${1:-300} seconds"
    ./readers -max_total_time="${1:-300}" -max_len=65536 -timeout=10 "$reader"
done
