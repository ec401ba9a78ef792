#include "support/AppTest.h"

namespace support {

void AppTest::TearDown() {
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
    EXPECT_THAT(app.takeFaults(), testing::IsEmpty());
}

void AppTest::waitUntil(const std::string& what, const std::function<bool()>& done, int limit) {
    if (!app.tickUntil(done, limit)) {
        throw std::runtime_error("waited in vain for " + what + " in the state " + app.state());
    }
}

void AppTest::waitForState(const std::string& state) {
    waitUntil(state, [&] { return app.state() == state; });
}

void AppTest::tapWhenReady(const std::string& path) {
    waitUntil(path, [&] { return app.canTap(path); });
    app.tap(path);
}

} // namespace support
