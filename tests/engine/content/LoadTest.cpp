/*
 * Writes small scene files into the fixture's folder, loads them by name and ticks the runtime
 * until the callbacks have run. The Load handle owns the outcome: dropping it cancels callbacks
 * still to come, makes the loaded nodes inert and withdraws the symbols. Symbols can also come
 * from library.json, whose files are read when a clip is asked for. Broken input has to end in one
 * reported fault that names the file, which the tests take out of _faults.
 */
#include "support/EngineTest.h"

#include "engine/render/Renderer.h"

#include <fmt/core.h>

namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using LoadTest = support::EngineTest;

// One clip of nine frames, which is both the root and the symbol. The frame count tells its
// definitions apart from those of a file rewritten later.
const std::string film = R"({"format":1,"root":0,"symbols":{"$_film":0},
                             "defs":[{"type":"clip","frames":9}]})";

std::string withDefinitions(const std::string& definitions) {
    return R"({"format":1,"root":0,"defs":[)" + definitions + "]}";
}

// Clips that each hold `copies` of the one before.
std::string tower(int height, int copies) {
    std::string definitions = R"({"type":"clip","frames":1})";
    // With height 2 and two copies, definition 1 holds definition 0 twice and definition 2 holds
    // definition 1 twice, so the top one expands to four plain clips. Height 40 would expand to
    // 2^40 from a short text.
    for (int below = 0; below < height; ++below) {
        const std::string track = fmt::format(R"({{"def":{}}})", below);
        definitions += R"(,{"type":"clip","frames":1,"tracks":[)" + track +
                       (copies == 2 ? "," + track : "") + "]}";
    }
    // The root stays definition 0, the plain clip at the bottom, so the limits on depth and number
    // must look at the definitions and not just at what the root contains.
    return withDefinitions(definitions);
}

TEST_F(LoadTest, TellsOfProgressInitAndCompletionOnALaterTick) {
    write("a.scene", film);
    std::string log;
    const Load load("a.scene",
                    {.onProgress = [&](auto done, auto all) { log += done == all ? "100 " : "? "; },
                     .onInit =
                         [&](const ClipPtr& root) {
                             // Stopping here is early enough to keep the root on frame 1 through
                             // all three ticks.
                             root->stop();
                             log += "init ";
                         },
                     .onComplete = [&](const ClipPtr&) { log += "complete"; }});
    // Creating the load calls nothing back, so a caller can finish storing the handle before the
    // first callback uses it.
    EXPECT_EQ(log, "");
    tick(3);
    EXPECT_EQ(log, "100 init complete");
    EXPECT_EQ(load.root()->frame(), 1);
}

TEST_F(LoadTest, DroppingTheHandleAbandonsTheLoad) {
    write("a.scene", film);
    const auto fail = [](const ClipPtr&) { ADD_FAILURE(); };
    Load early("a.scene", {.onComplete = fail});
    // Dropped before the first tick, so not even the start of the load may reach the callback.
    early = {};
    // Dropped from inside onInit, which runs before onComplete; the load must notice that its
    // handle went away between the two.
    Load late("a.scene", {.onInit = [&](const ClipPtr&) { late = {}; }, .onComplete = fail});
    tick(2);
}

TEST_F(LoadTest, UnloadingLeavesHeldNodesInertAndTakesTheSymbolsAway) {
    write("a.scene", film);
    Load load("a.scene", {});
    tick();
    const ClipPtr root = load.root();
    stage().add(root);
    EXPECT_EQ(createClip("$_film")->frameCount(), 9);
    load = {};
    // The held pointer keeps the node usable: it still takes a jump to frame 4, but no tick moves
    // it on from there.
    root->gotoAndPlay(4);
    tick(2);
    EXPECT_EQ(root->frame(), 4);
    EXPECT_FALSE(root->onStage());
    EXPECT_FALSE(hasSymbol("$_film"));
}

TEST_F(LoadTest, LoadsOfOneFileShareItsDefinitionsUntilTheLastGoes) {
    write("a.scene", film);
    Load first("a.scene", {});
    tick();
    // The file changes while the first load still holds its definitions, so the second load gets
    // nine frames and not five. Each load builds a root of its own from the shared definitions.
    write("a.scene", withDefinitions(R"({"type":"clip","frames":5})"));
    Load second("a.scene", {});
    tick();
    EXPECT_EQ(second.root()->frameCount(), 9);
    EXPECT_NE(first.root(), second.root());
    // Both handles have to go before the file is read afresh; the third load then sees the five
    // frames.
    first = {};
    second = {};
    const Load third("a.scene", {});
    tick();
    EXPECT_EQ(third.root()->frameCount(), 5);
}

TEST_F(LoadTest, TheLibraryReadsASymbolsFileOnlyWhenItIsAskedFor) {
    write("library.json",
          R"({"$_film": {"clip": "film.scene"}, "$_late": {"clip": "late.scene"}})");
    write("film.scene", film);
    // The runtime is built anew so that it starts with the library.json just written.
    _runtime.reset();
    _runtime.emplace(_host, Runtime::Options{_folder, _folder / "data", {0, 0, 1024, 768}});
    // The symbol is known from the library alone; late.scene does not exist yet and is written two
    // steps further down.
    EXPECT_TRUE(hasSymbol("$_late"));
    EXPECT_EQ(createClip("$_film")->frameCount(), 9);
    write("late.scene", withDefinitions(R"({"type":"clip","frames":3})"));
    EXPECT_EQ(createClip("$_late")->frameCount(), 3);
    EXPECT_THROW(createClip("$_none"), std::runtime_error);
}

TEST_F(LoadTest, ScenesAndSymbolsFilesAreToldAsTheyArrive) {
    write("library.json", R"({"$_film": {"clip": "film.scene"}, "$_song": {"sound": "a.ogg"}})");
    write("film.scene", film);
    write("a.scene", film);
    _runtime.reset();
    _runtime.emplace(_host, Runtime::Options{_folder, _folder / "data", {0, 0, 1024, 768}});
    std::vector<std::string> arrived;
    // The arrival name is the file's name for a Load and the symbol's name for a clip from the
    // library. Finding the sound announces nothing.
    const Connection told =
        onSceneArrival([&](const std::string& name) { arrived.push_back(name); });

    const Load load("a.scene", {});
    tick();
    ClipPtr clip = createClip("$_film");
    createClip("$_film"); // its file is still in
    findSound("$_song");
    EXPECT_THAT(arrived, ElementsAre("a.scene", "$_film"));
    // This was the last clip made from the file, so its definitions go and the next request reads
    // and announces it again.
    clip = {};
    createClip("$_film"); // read again
    EXPECT_THAT(arrived, ElementsAre("a.scene", "$_film", "$_film"));
}

TEST_F(LoadTest, ABadFileIsOneErrorThatNamesItAndItsFault) {
    // Each fault text is only a part of the expected message. The cut at 40 characters falls right
    // after the symbol's name, before its colon. The long runs of brackets check that deep nesting
    // is refused with an error instead of exhausting the stack. A track may not name its own
    // definition, as definition 0 does here.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "parse error"},
        {film.substr(0, 40), "cut short"},
        {"[1, 2, 3]", "wrong shape"},
        {std::string(500'000, '['), "parse error"},
        {std::string(200'000, '[') + std::string(200'000, ']'), "array"},
        {R"({"format":2})", "format"},
        {withDefinitions(R"({"type":"clip","frames":0})"), "frames"},
        {withDefinitions(R"({"type":"clip","frames":2,"stops":[3]})"), "frame"},
        {withDefinitions(R"({"type":"clip","frames":1,"tracks":[{"def":0}]})"),
         "definition's number"},
        {withDefinitions(R"({"type":"box","bounds":[0,0,1,1]})"), "no clip"},
        {withDefinitions(R"({"type":"box","bounds":[0,0,1e99,1]})"), "out of range"},
        {withDefinitions(R"({"type":"art","file":"../a.svg","bounds":[0,0,1,1]})"), "outside"},
        {withDefinitions(R"({"type":"sound","file":"/etc/passwd","name":""})"), "outside"},
        {tower(100, 1), "nested"},
        {tower(40, 2), "too many"},
    };
    for (const auto& [text, fault] : cases) {
        write("bad.scene", text);
        int errors = 0;
        const Load load("bad.scene", {.onError = [&](const std::string&) { ++errors; }});
        // The second tick would show an error that is told twice.
        tick(2);
        EXPECT_EQ(errors, 1);
        EXPECT_THAT(std::exchange(_faults, {}),
                    ElementsAre(AllOf(HasSubstr("bad.scene"), HasSubstr(fault))));
    }
    const Load missing("missing.scene", {});
    tick();
    EXPECT_THAT(std::exchange(_faults, {}), ElementsAre(HasSubstr("missing.scene")));
}

TEST_F(LoadTest, ADamagedPictureIsReportedOnce) {
    write("bad.svg", "<svg");
    scene({R"({"type":"art","file":"bad.svg","bounds":[0,0,50,50]})",
           R"({"type":"clip","frames":1,"tracks":[{"def":0}]})"});
    _runtime->renderer().draw();
    // Drawing again meets the same damaged picture but must not add a second fault, or each frame
    // would report it.
    _runtime->renderer().draw();
    EXPECT_THAT(std::exchange(_faults, {}), ElementsAre(HasSubstr("bad.svg")));
}

} // namespace
