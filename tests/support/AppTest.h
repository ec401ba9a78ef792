#pragma once

#include "drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace support {

// The real app with its real content. A test fails on any uncaught error, failed load or failed
// write that it has not taken from the driver.
class AppTest : public testing::Test {
protected:
    AppTest() = default;
    explicit AppTest(const drive::Driver::Options& options) : app(options) {}
    void TearDown() override;

    // These tick until it is so, and throw if it never is.
    void waitUntil(const std::string& what, const std::function<bool()>& done, int limit = 3000);
    void waitForState(const std::string& state);
    // Waits until a finger can tap it, and taps it.
    void tapWhenReady(const std::string& path);

    drive::Driver app;
};

} // namespace support
