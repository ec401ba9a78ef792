# Thin over the CMake presets. `make test PRESET=sanitize` runs every test under ASan and UBSan.
PRESET ?= release
PREFIX ?= /usr/local
BUILD := build/$(PRESET)
CPP_FILES = find src tests tools \( -name '*.cpp' -o -name '*.h' \) -print0

export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/leaks.supp:print_suppressions=0

# `make monkey` gives so many random inputs under ASan and UBSan, shared by parallel runs with
# the seeds MONKEY_SEED, MONKEY_SEED + 1, ...
MONKEY_INPUTS ?= 2000000
MONKEY_JOBS ?= 8
MONKEY_SEED ?= 1

.PHONY: build run test monkey bench install format check-format lint setup

build: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --target glyphora glyphora-drive content

run: build
	$(BUILD)/glyphora $(ARGS)

test: check-format $(BUILD)/build.ninja
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) --parallel $(shell nproc)

monkey: build/sanitize/build.ninja
	cmake --build --preset sanitize --target journeys_tests content
	seq $(MONKEY_SEED) $$(( $(MONKEY_SEED) + $(MONKEY_JOBS) - 1 )) | xargs -P $(MONKEY_JOBS) -I{} \
		env GLYPHORA_MONKEY_SEED={} GLYPHORA_MONKEY_INPUTS=$$(( $(MONKEY_INPUTS) / $(MONKEY_JOBS) )) \
		build/sanitize/journeys_tests --gtest_filter='MonkeyTest.*' --gtest_brief=1

# Plays the app headless and prints each budget beside what it came to. ARGS="--rounds 2" is quicker.
bench: $(BUILD)/build.ninja
	cmake --build --preset $(PRESET) --target glyphora-bench content
	$(BUILD)/glyphora-bench $(ARGS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

format: setup
	$(CPP_FILES) | xargs -0 clang-format -i
	black --quiet .

# clang-tidy over every file of the build, with the checks of .clang-tidy: any finding fails it.
# It takes minutes, so `make test` lints only a few files. LINT_FILES="REGEX..." picks files.
LINT_FILES ?=
lint: setup build
	run-clang-tidy -p $(BUILD) -j $(shell nproc) -quiet $(LINT_FILES)

check-format: setup
	$(CPP_FILES) | xargs -0 -n 50 -P $(shell nproc) clang-format --dry-run --Werror
	black --quiet --check --diff .

setup:
	@tools/setup.sh

build/%/build.ninja: | setup
	cmake --preset $*
