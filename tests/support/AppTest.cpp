/*
 * Fails a finished test if untaken errors or faults are left.
 */
#include "support/AppTest.h"

namespace support {

void AppTest::TearDown() {
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
    EXPECT_THAT(app.takeFaults(), testing::IsEmpty());
}

} // namespace support
