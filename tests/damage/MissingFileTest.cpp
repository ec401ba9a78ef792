/*
 * Runs the app on copies of its content that lack a scene file or a library entry, and checks that
 * there is still a way out. Two parameterized suites take their cases from the content itself, one
 * for scene files and one for library clips. Each case plays towards the screen that needs the
 * missing part, puts up with an exception where the app may get stuck, then reads the reported
 * faults and errors and presses the back key. The last tests cover a course summary and a sound.
 */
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
#include "support/WordTestPlayer.h"

#include <fmt/format.h>

#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace services;
using support::CoursePart;

const fs::path content = engine::defaultContentFolder(app::installedContent);

// The content, less one scene file or one symbol of the app's library: links to all the rest.
class DamagedContent {
public:
    // Builds the folder mostly out of symbolic links, so the installed content is neither copied
    // nor changed. The missing file is just not linked.
    explicit DamagedContent(const fs::path& missing, const std::string& symbol = {}) {
        engine::Value library =
            engine::fromJson(engine::readIfPresent(content / "library.json").value()).value();
        library.erase(symbol);
        engine::replaceDurably(folder() / "library.json", engine::toJson(library));
        // The folders of scene files are mirrored file by file, the rest linked whole.
        const auto mirrored = [](const fs::path& name) {
            // A link to the whole folder would bring the missing file along, so these two become
            // real directories with one link a file.
            return name == "swfs" || name == "library";
        };
        for (const fs::directory_entry& entry : fs::directory_iterator(content)) {
            const fs::path name = entry.path().filename();
            if (mirrored(name)) {
                fs::create_directory(folder() / name);
            } else if (name != "library.json") {
                fs::create_symlink(entry.path(), folder() / name);
            }
        }
        for (const char* scenes : {"swfs", "library"}) {
            // The walk comes to a directory before its contents, so each link finds its parent
            // folder made.
            for (const fs::directory_entry& entry :
                 fs::recursive_directory_iterator(content / scenes)) {
                const fs::path relative = fs::relative(entry.path(), content);
                if (entry.is_directory()) {
                    fs::create_directories(folder() / relative);
                } else if (relative != missing) {
                    fs::create_symlink(entry.path(), folder() / relative);
                }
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
    // Directory iteration has no set order; sorting keeps the cases in the same order from run to
    // run.
    std::ranges::sort(files);
    return files;
}

// Made before the app, which it is for.
struct WithDamagedContent {
    // This is a base of the fixture, not a member: bases are built in the order listed, so the
    // folder is there before AppTest is built and outlives it.
    explicit WithDamagedContent(const fs::path& missing) : damaged(missing) {}
    DamagedContent damaged;
};

// The app on content that lacks one file.
template <typename Param>
class DamagedAppTest : private WithDamagedContent,
                       public support::AppTest,
                       public testing::WithParamInterface<Param> {
protected:
    explicit DamagedAppTest(const fs::path& missing)
        : WithDamagedContent(missing), AppTest({.contentFolder = damaged.folder().string()}) {}

    // The course menu, or the quit confirmation, through the back key; or the app has ended, where
    // that is allowed.
    void goBack(bool mayEnd) {
        // One press has to be enough. For the menu the state alone does not do; its first course
        // must also take a tap.
        app.key(engine::Key::Back);
        waitUntil("a way back", [this, mayEnd] {
            const bool menu = app.state() == ModuleEvent::CURRENT_SECONDARYUI_MODULE &&
                              app.canTap("course_0_mcs");
            return (mayEnd && app.exited()) || menu || app.canTap("yes_btn");
        });
    }
};

class MissingFileTest : public DamagedAppTest<std::string> {
protected:
    // gtest sets the parameter before it makes the fixture, so GetParam() can be read this early.
    MissingFileTest() : DamagedAppTest(GetParam()) {}

    // Goes where the file is needed, until the app can go no further.
    void playTowards(const std::string& file) {
        std::smatch match;
        // A path with course12 gives 12 through the first group, Toy7 gives 7 through the third,
        // and a path with neither gives course 1.
        unsigned course =
            std::regex_search(file, match, std::regex("course([0-9]+)|(Story|Toy)([0-9]+)"))
                ? std::stoul(match[1].matched ? match[1].str() : match[3].str())
                : 1;
        const auto has = [&](const char* part) { return file.find(part) != std::string::npos; };
        // The first match wins, so the order counts: a path with both PictureBook and Game would
        // read the book and play no game.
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
            // The summary is sought through course 3, whatever number the path holds.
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
};

TEST_P(MissingFileTest, LeavesAWayBack) {
    const std::string& file = GetParam();
    try {
        // Arriving and throwing are both accepted here; the verdict comes from the faults read
        // afterwards.
        playTowards(file);
    } catch (const std::exception&) {
        // The file was needed on the way.
    }
    const auto faults = app.takeFaults();
    // Fatal, since a case whose file was not asked for proves nothing about the way back.
    ASSERT_THAT(faults, testing::Contains(testing::HasSubstr(file))) << "the file was not needed";
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
    goBack(false);
}

INSTANTIATE_TEST_SUITE_P(SceneFiles, MissingFileTest, testing::ValuesIn(sceneFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // gtest wants case names of letters, digits and underscores, so
                             // swfs/course1/a.scene becomes swfscourse1ascene. Two paths must not
                             // shrink to one name.
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

// Each clip of the app's library, with the scene file that holds it.
struct LibraryClip {
    std::string symbol;
    std::string file;
};

std::vector<LibraryClip> libraryClips() {
    const engine::Value library =
        engine::fromJson(engine::readIfPresent(content / "library.json").value()).value();
    std::vector<LibraryClip> clips;
    for (const auto& [symbol, entry] : library.asMap()) {
        // An entry without a clip names no scene file to take away, so it makes no case.
        if (entry.has("clip")) {
            clips.push_back({symbol, entry["clip"].asText()});
        }
    }
    return clips;
}

// Those that no screen shows: the word cards of courses that are not offered, and others.
const std::set<std::string, std::less<>> unreached = [] {
    std::set<std::string, std::less<>> symbols{"$_StopWatchShow", "$_WordCard_mc",
                                               "$_CoursePic_mc"};
    // Both ends are included, which adds twelve symbols.
    for (int course = 4; course <= 15; ++course) {
        symbols.insert(fmt::format("$_WordCare{}_mc", course));
    }
    return symbols;
}();

// gtest finds this by argument-dependent lookup and names the clip in its messages by its symbol.
void PrintTo(const LibraryClip& clip, std::ostream* out) {
    *out << clip.symbol;
}

class MissingSymbolTest : public DamagedAppTest<LibraryClip> {
protected:
    // The clip's whole scene file is left out, so clips that share it are missing too. The library
    // entry stays and points to a file that is not there.
    MissingSymbolTest() : DamagedAppTest(GetParam().file) {}

    // Goes where the clip is shown, until the app can go no further.
    void playTowards(const std::string& symbol) {
        const auto has = [&](const char* part) { return symbol.find(part) != std::string::npos; };
        // Comes before the examinationModule branch, which this name would match too and which
        // completes courses first.
        if (symbol == "$_guideSkin_examinationModule") {
            openWordTest(); // with no course completed
            waitUntil("the guide", [this] { return app.canTap("guide/content_sp/close_btn"); });
        } else if (has("examinationModule")) {
            markCoursesCompleted(3);
            openWordTest();
            support::WordTestPlayer player(app);
            // These windows open over a running test, so a question is heard first; then the back
            // button leads to quitGame and the fresh button to restart.
            if (has("quitGame") || has("restart")) {
                tapWhenReady("finishChosen_btn");
                player.hearQuestion();
                tapWhenReady(has("quitGame") ? "back_btn" : "fresh_btn");
                waitUntil("the window",
                          [this] { return app.canTap("no_btn") || app.canTap("cancel_btn"); });
            } else {
                player.playAndLeave();
            }
        } else if (has("Word") || has("wordCard")) {
            std::smatch match;
            // $_WordCare2_mc leads to the cards of course 2, and a symbol without a number to
            // those of course 1.
            const bool ofACourse = std::regex_search(symbol, match, std::regex("WordCare([0-9]+)"));
            markCoursesCompleted(3);
            openWordLibrary();
            tapWhenReady(fmt::format("course_{}_select", ofACourse ? match[1].str() : "1"));
            tapWhenReady("word_1_mc");
            tapWhenReady("bg_mc");
            tapWhenReady("close_btn");
            waitForCourseMenu();
        } else if (symbol == "$_menuFrameMc" || has("Page")) {
            startCourse(1);
            support::BookPlayer(app, support::BookPlayer::Input::Touch).readToEnd();
        } else if (symbol == "$_affirmMc") {
            startCourse(1);
            waitForScene(ModuleEvent::CURRENT_PICBOOKS_MODULE);
        } else {
            goToCourseMenu();
        }
    }
};

// Clips of the shell, without which the scenes still come.
bool decoratesTheShell(const std::string& symbol) {
    return symbol == "$_loading_MC" || symbol == "$_sideFrameMc" || symbol == "$_menuFrameMc";
}

TEST_P(MissingSymbolTest, LeavesAWayBack) {
    const LibraryClip& clip = GetParam();
    // For the shell's clips an exception is a failure; for the others it is let pass.
    if (decoratesTheShell(clip.symbol)) {
        EXPECT_NO_THROW(playTowards(clip.symbol));
    } else {
        try {
            playTowards(clip.symbol);
        } catch (const std::exception&) {
            // The clip was needed on the way.
        }
    }
    // The screen that needed the clip may stop where it stands, saying why, and nothing else.
    std::vector<std::string> told = app.takeErrors();
    // Each() also holds for an empty list, so silence passes here, but a message about anything
    // else fails.
    EXPECT_THAT(told, testing::Each(testing::HasSubstr(clip.file)));
    goBack(true);
    // Going back can report more, so the errors are taken again and the faults added before the
    // same check is made on the whole list.
    std::ranges::move(app.takeErrors(), std::back_inserter(told));
    std::ranges::move(app.takeFaults(), std::back_inserter(told));
    EXPECT_THAT(told, testing::Each(testing::HasSubstr(clip.file)));
    if (!unreached.contains(clip.symbol)) {
        EXPECT_THAT(told, testing::Not(testing::IsEmpty())) << "the clip was not needed";
    }
    // The app must end when the quit confirmation is the missing clip, and must go on running for
    // the rest.
    EXPECT_EQ(app.exited(), clip.symbol == "$_quitConsultMc");
}

INSTANTIATE_TEST_SUITE_P(LibraryClips, MissingSymbolTest, testing::ValuesIn(libraryClips()),
                         [](const testing::TestParamInfo<LibraryClip>& info) {
                             std::string name = info.param.symbol;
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
    // The indicator is still up because the summary has not come; both ways out start from this
    // state.
    ASSERT_TRUE(app.shown("loading_mc"));
    if (GetParam()) {
        app.tap(engine::Point{512, 384});
    } else {
        app.key(engine::Key::Back);
    }
    shell.waitForCourseMenu();
    EXPECT_FALSE(app.shown("loading_mc"));
    // Starting another course shows that the app works again, beyond having its menu back.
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
    // Exactly one fault is wanted, so a repeat, or another from the reward room, fails.
    EXPECT_THAT(app.takeFaults(),
                testing::ElementsAre(testing::HasSubstr("$_load_word_module_mp3 is missing")));
    EXPECT_THAT(app.takeErrors(), testing::IsEmpty());
}

} // namespace
