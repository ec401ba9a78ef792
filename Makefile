# Thin over the CMake presets. `make test PRESET=sanitize` tests under ASan and UBSan.
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: build run test format setup

build: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --target glyphora glyphora-drive content

run: build
	$(BUILD)/glyphora $(ARGS)

test: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(shell nproc)

format: setup
	find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i
	black --quiet .

setup:
	@tools/setup.sh

$(BUILD)/build.ninja: | setup
	cmake --preset $(PRESET)
