#pragma once

#include "support/ShellPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

// The real app with its real content. A test fails on any uncaught error, failed load or failed
// write that it has not taken from the driver.
class AppTest : public testing::Test, public ShellPlayer {
protected:
    AppTest() : ShellPlayer(app) {}
    explicit AppTest(const drive::Driver::Options& options) : ShellPlayer(app), app(options) {}
    void TearDown() override;

    drive::Driver app;
};

} // namespace support
