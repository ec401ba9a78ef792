#include "app/Screen.h"
#include "engine/content/ContentFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/ValueJson.h"
#include "services/Services.h"
#include "support/AppTest.h"
#include "support/BookPlayer.h"
#include "support/ClassroomPlayer.h"
#include "support/GamePlayer.h"
#include "support/RewardPlayer.h"

#include <fmt/format.h>

#include <regex>

namespace {

namespace fs = std::filesystem;
using namespace services;
using support::CoursePart;

const fs::path content = engine::defaultContentFolder(app::installedContent);

// The content, less one scene file or one symbol of the app's library: links to all the rest.
class DamagedContent {
public:
    explicit DamagedContent(const fs::path& missing, const std::string& symbol = {}) {
        engine::Value library =
            engine::fromJson(engine::readIfPresent(content / "library.json").value()).value();
        library.erase(symbol);
        engine::replaceDurably(folder() / "library.json", engine::toJson(library));
        for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
            if (entry.path().filename() != "swfs" && entry.path().filename() != "library.json") {
                fs::create_symlink(entry.path(), folder() / entry.path().filename());
            }
        }
        fs::create_directory(folder() / "swfs");
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(content / "swfs")) {
            const fs::path here = folder() / fs::relative(entry.path(), content);
            if (entry.is_directory()) {
                fs::create_directories(here);
            } else if (entry.path() != content / missing) {
                fs::create_symlink(entry.path(), here);
            }
        }
    }

    fs::path folder() const { return _temporary.path(); }

private:
    drive::TempFolder _temporary;
};

std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content / "swfs")) {
        if (entry.path().extension() == ".scene") {
            files.push_back(fs::relative(entry.path(), content).string());
        }
    }
    std::ranges::sort(files);
    return files;
}

// Made before the app, which it is for.
struct WithDamagedContent {
    explicit WithDamagedContent(const fs::path& missing) : damaged(missing) {}
    DamagedContent damaged;
};

class MissingFileTest : private WithDamagedContent,
                        public support::AppTest,
                        public testing::WithParamInterface<std::string> {
protected:
    MissingFileTest()
        : WithDamagedContent(GetParam()), AppTest({.contentFolder = damaged.folder().string()}) {}

    // Goes where the file is needed, until the app can go no further.
    void playTowards(const std::string& file) {
        std::smatch match;
        unsigned course =
            std::regex_search(file, match, std::regex("course([0-9]+)|(Story|Toy)([0-9]+)"))
                ? std::stoul(match[1].matched ? match[1].str() : match[3].str())
                : 1;
        const auto has = [&](const char* part) { return file.find(part) != std::string::npos; };
        if (has("PatriarchDistrict")) {
            waitForMainMenu();
            tapWhenReady("ParentsZone_btn");
            waitForScene(ModuleEvent::CURRENT_PARENTS_MODULE);
        } else if (has("PictureBook") || has("CoursePicture")) {
            startCourse(course);
            support::BookPlayer(app, support::BookPlayer::Input::Touch).readToEnd();
        } else if (has("Classroom")) {
            startCourseAt(course, CoursePart::Classroom);
            support::ClassroomPlayer(app, false).playToGame();
        } else if (has("Game") || has("CourseSummarize") || has("ExpandInterface")) {
            course = has("CourseSummarize") ? 3 : course;
            startCourseAt(course, CoursePart::Game);
            const auto game = support::GamePlayer::forCourse(course, app, {});
            game->playToSummary();
            game->finishCourse();
        } else if (has("rewardModule")) {
            markCoursesCompleted(course);
            support::RewardPlayer(app).visit(static_cast<int>(course));
        } else {
            goToCourseMenu();
        }
    }

    // The course menu, or the quit confirmation, through the back key.
    void goBack() {
        app.key(engine::Key::Back);
        waitUntil("a way back", [this] {
            const bool menu = app.state() == ModuleEvent::CURRENT_SECONDARYUI_MODULE &&
                              app.canTap("course_0_mcs");
            return menu || app.canTap("yes_btn");
        });
    }
};

TEST_P(MissingFileTest, LeavesAWayBack) {
    const std::string& file = GetParam();
    try {
        playTowards(file);
    } catch (const std::exception&) {
        // The file was needed on the way.
    }
    const auto faults = app.takeFaults();
    ASSERT_THAT(faults, testing::Contains(testing::HasSubstr(file))) << "the file was not needed";
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
    goBack();
}

INSTANTIATE_TEST_SUITE_P(SceneFiles, MissingFileTest, testing::ValuesIn(sceneFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

// The two ways out of a scene that cannot come: a tap anywhere, and the back key.
class MissingSummaryTest : public testing::TestWithParam<bool> {};

TEST_P(MissingSummaryTest, LeadsFromTheLoadingIndicatorToTheCourseMenu) {
    const DamagedContent damaged("swfs/publicResource/CourseSummarize.scene");
    drive::Driver app({.contentFolder = damaged.folder().string()});
    support::ShellPlayer shell(app);
    shell.startCourseAt(3, CoursePart::Game);
    const auto game = support::GamePlayer::forCourse(3, app, {});
    try {
        game->playToSummary();
    } catch (const std::exception&) {
        // It waits for the summary in vain.
    }
    ASSERT_TRUE(app.shown("loading_mc"));
    if (GetParam()) {
        app.tap(engine::Point{512, 384});
    } else {
        app.key(engine::Key::Back);
    }
    shell.waitForCourseMenu();
    EXPECT_FALSE(app.shown("loading_mc"));
    shell.startCourse(1);
    shell.waitForScene(ModuleEvent::CURRENT_PICBOOKS_MODULE);
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TapOrBack, MissingSummaryTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Tap" : "Back";
                         });

TEST(MissingSoundTest, TheCourseMenuGoesOnTakingTapsWithoutAModulesAnnouncement) {
    const DamagedContent damaged({}, "$_load_word_module_mp3");
    drive::Driver app({.contentFolder = damaged.folder().string()});
    support::ShellPlayer shell(app);
    shell.openWordLibrary();
    shell.tapWhenReady("close_btn");
    shell.openRewardRoom();
    EXPECT_THAT(app.takeFaults(),
                testing::ElementsAre(testing::HasSubstr("$_load_word_module_mp3 is missing")));
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
}

} // namespace
