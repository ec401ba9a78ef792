#include "drive/TempFolder.h"
#include "engine/Runtime.h"
#include "engine/host/WindowHost.h"
#include "services/Services.h"
#include "services/progress/CourseSchedule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// The device's own clock and time zone, which no test can move: the zone is chosen so that the
// completion falls in the hour that is wanted.
class HostClockTest : public testing::Test {
protected:
    HostClockTest() {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (const char* zone = std::getenv("TZ")) {
            _zone = zone;
        }
        std::ofstream(_folder.path() + "/library.json") << "{}";
    }
    ~HostClockTest() override {
        _zone ? ::setenv("TZ", _zone->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

    // Puts the local clock at the given hour, give or take the minutes that the hour is under way.
    static void liveInZoneWhereItIs(int hour) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        int ahead = (hour - utc.tm_hour + 24) % 24;
        if (ahead > 12) {
            ahead -= 24;
        }
        // In these names the sign is the other way round: "ZZZ-8" is eight hours ahead of UTC.
        ::setenv("TZ", ("ZZZ" + std::to_string(-ahead)).c_str(), 1);
        ::tzset();
    }
    static std::tm local(double milliseconds) {
        const auto seconds = static_cast<std::time_t>(milliseconds / 1000);
        std::tm calendar{};
        localtime_r(&seconds, &calendar);
        return calendar;
    }

    std::optional<std::string> _zone;
    drive::TempFolder _folder;
};

TEST_F(HostClockTest, ACourseCompletedLateOrEarlyOpensInTheFirstHourOfTheNextLocalDay) {
    engine::WindowHost host({"test"});
    const engine::Runtime runtime(host,
                                  {_folder.path(), _folder.path() + "/data", {0, 0, 1024, 768}});
    services::DataHandler store;
    for (const int hour : {23, 0, 14}) {
        SCOPED_TRACE(hour);
        liveInZoneWhereItIs(hour);
        const std::tm completed = local(static_cast<double>(host.now()));
        if (completed.tm_hour != hour) {
            GTEST_SKIP() << "the hour turned while the zone was chosen";
        }
        services::completeCourse(0);
        const std::tm opens = local(store.get_targetOpenTimer());
        EXPECT_EQ(opens.tm_hour, 0);
        EXPECT_EQ(opens.tm_min, completed.tm_min);
        std::tm nextDay = completed;
        ++nextDay.tm_mday;
        ::mktime(&nextDay);
        EXPECT_EQ(opens.tm_mday, nextDay.tm_mday);
        EXPECT_EQ(opens.tm_mon, nextDay.tm_mon);
        services::openDueCourse();
        EXPECT_FALSE(store.get_openCourseArr()[1].opened);
    }
}

} // namespace
