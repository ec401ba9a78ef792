/*
 * Walks from the launch to the word library twice, with painting threads set to 0 and then to 4,
 * and compares the two runs frame by frame through a hash of the pixels.
 */
#include "engine/render/LeafPainter.h"
#include "engine/render/Renderer.h"
#include "services/shell/ModuleEvent.h"
#include "support/ShellPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::IsEmpty;

// Of every frame from the launch to the word library, each drawn as it ticks.
std::vector<std::size_t> framesDrawnBy(int threads) {
    // The setting outlives the driver, so the test puts the former number back.
    engine::setPaintingThreads(threads);
    std::vector<std::size_t> frames;
    drive::Driver::Options options;
    // The callback needs the driver, but is part of the options the driver is built from. The
    // pointer is filled in right after construction, so no tick may run before that.
    drive::Driver* running = nullptr;
    options.runTick = [&](const engine::Callback& tick) {
        tick();
        engine::Renderer& renderer = running->runtime().renderer();
        renderer.draw();
        const auto* bytes = reinterpret_cast<const char*>(renderer.pixels());
        // Four bytes a pixel, the whole picture; one number a frame is kept instead of the pixels.
        frames.push_back(std::hash<std::string_view>()(
            {bytes, std::size_t{4} * renderer.width() * renderer.height()}));
    };
    drive::Driver app(options);
    running = &app;
    support::ShellPlayer player(app);
    player.goToCourseMenu();
    player.openWordLibrary();
    player.waitForScene(services::ModuleEvent::CURRENT_WORD_MODULE);
    app.tick(50);
    EXPECT_THAT(app.takeErrors(), IsEmpty());
    EXPECT_THAT(app.takeFaults(), IsEmpty());
    return frames;
}

// The course menu and the word library each bring in many pictures at once.
TEST(ArtPaintersTest, PicturesDrawnOnSeveralThreadsGiveThePixelsOfDrawingThemOneByOne) {
    const int threads = engine::paintingThreads();
    const std::vector<std::size_t> serial = framesDrawnBy(0);
    const std::vector<std::size_t> beside = framesDrawnBy(4);
    // Restored before the assertions, since a failing ASSERT leaves the test at once.
    engine::setPaintingThreads(threads);
    ASSERT_EQ(serial.size(), beside.size());
    for (std::size_t frame = 0; frame < serial.size(); ++frame) {
        ASSERT_EQ(serial[frame], beside[frame]) << "frame " << frame;
    }
}

} // namespace
