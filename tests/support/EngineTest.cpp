/*
 * Builds a temporary content folder, starts a runtime on it, and records errors, faults and
 * started sounds for the test to read. A test writes a scene from JSON definitions, ticks or taps,
 * and looks at the result. Whatever is left in the error and fault lists at the end fails the
 * test.
 */
#include "support/EngineTest.h"

#include "app/Screen.h"
#include "engine/audio/SoundSystem.h"
#include "engine/content/ContentFolder.h"
#include "engine/display/Stage.h"

#include <fmt/format.h>

#include <fstream>

namespace support {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    const fs::path built = engine::defaultContentFolder(app::installedContent);
    fs::create_directory_symlink(built / "fonts", _folder / "fonts");
    fs::copy_file(built.parent_path() / "tests/second.opus", _folder / "second.opus");
    write("library.json", "{}");
    _runtime.emplace(_host, engine::Runtime::Options{_folder, _folder / "data", {0, 0, 1024, 768}});
    // The listeners are connected after the runtime exists, so nothing reported while it was being
    // built is collected.
    _listeners +=
        engine::onUncaughtError([this](const std::string& text) { _errors.push_back(text); });
    _listeners += engine::onFault([this](const std::string& text) { _faults.push_back(text); });
    _listeners += engine::SoundSystem::current().started.connect(
        [this](const engine::Sound& sound) { _started.push_back(sound.name); });
}

EngineTest::~EngineTest() {
    // A test that provokes an error on purpose has to empty the list before it ends.
    EXPECT_THAT(_errors, testing::IsEmpty());
    EXPECT_THAT(_faults, testing::IsEmpty());
}

void EngineTest::write(const std::string& name, const std::string& text) const {
    std::ofstream(_folder / name) << text;
}

engine::ClipPtr EngineTest::scene(const std::vector<std::string>& definitions) {
    // The root is an index into defs: three definitions give root 2. The list must not be empty.
    write("test.scene", fmt::format(R"({{"format":1,"root":{},"defs":[{}]}})",
                                    definitions.size() - 1, fmt::join(definitions, ",")));
    // The old load is let go before the next begins; a single assignment would build the new one
    // first.
    _load = {};
    _load = engine::Load("test.scene", {});
    engine::Clock::current().step(engine::Step::Loads).emit();
    if (!_load.root()) {
        throw std::runtime_error("the test's scene does not load");
    }
    engine::stage().add(_load.root());
    return _load.root();
}

engine::Sound EngineTest::second() const {
    return {"second", _folder / "second.opus"};
}

void EngineTest::tick(int count) {
    while (count-- > 0) {
        _runtime->tick();
    }
}

void EngineTest::tap(engine::Point point) {
    _runtime->stage().pointerDown(point);
    _runtime->stage().pointerUp(point);
}

std::vector<std::string> EngineTest::playing() const {
    return engine::SoundSystem::current().playing();
}

} // namespace support
