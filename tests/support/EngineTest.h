#pragma once

#include "drive/TempFolder.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/host/HeadlessHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace support {

// The engine without the app, on a content folder that the test fills. It has the real fonts and
// "second.opus", a sound that lasts one second.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void write(const std::string& name, const std::string& text) const;
    // Loads a scene whose root is the last of these definitions, and puts it on the stage.
    engine::ClipPtr scene(const std::vector<std::string>& definitions);
    engine::Sound second() const;
    void tick(int count = 1);
    void tap(engine::Point point);
    std::vector<std::string> playing() const;

    drive::TempFolder _temporary;
    std::filesystem::path _folder = _temporary.path();
    engine::HeadlessHost _host{{}};
    std::optional<engine::Runtime> _runtime;
    engine::Load _load;
    std::vector<std::string> _errors;
    std::vector<std::string> _faults;
    std::vector<std::string> _started;
    engine::Connections _listeners;
};

} // namespace support
