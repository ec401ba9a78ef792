#include "engine/render/RasterCache.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine;

// A cache whose pictures that come back may hold two of ten by ten pixels, of which a frame makes
// one.
class ComingBackTest : public testing::Test {
protected:
    ComingBackTest() { _cache.setComingBackShare(2 * 10 * 10 * 4); }

    // Asks in one frame for each of `keys`: of each, whether it was kept, and whether it was made.
    std::map<int, std::pair<bool, bool>> frame(std::initializer_list<int> keys) {
        std::map<int, std::pair<bool, bool>> got;
        for (const int key : keys) {
            bool made = false;
            const RasterPtr raster = _cache.getIfItComesBack(Fingerprint().add(key), [&made]() {
                made = true;
                return Raster(10, 10);
            });
            got[key] = {raster != nullptr, made};
        }
        _cache.trim(1 << 20);
        return got;
    }

    RasterCache _cache;
};

using Got = std::map<int, std::pair<bool, bool>>;

TEST_F(ComingBackTest, APictureIsKeptWhenItComesBackAndOneAtATime) {
    EXPECT_EQ(frame({1, 2}), (Got{{1, {false, false}}, {2, {false, false}}}));
    EXPECT_EQ(frame({1, 2}), (Got{{1, {true, true}}, {2, {false, false}}}));
    EXPECT_EQ(frame({1, 2}), (Got{{1, {true, false}}, {2, {true, true}}}));
    EXPECT_EQ(frame({1, 2}), (Got{{1, {true, false}}, {2, {true, false}}}));
}

TEST_F(ComingBackTest, WhenTheShareIsFullOneThatComesBackInMoreFramesTakesThePlaceOfTheFewest) {
    frame({1, 2});
    frame({1, 2});
    frame({2}); // 1 came back in two frames, 2 in three
    // In as many frames as the kept ones or one more, it waits.
    for (int count = 1; count <= 3; ++count) {
        EXPECT_EQ(frame({3}), (Got{{3, {false, false}}})) << count;
    }
    EXPECT_EQ(frame({3}), (Got{{3, {true, true}}}));
    EXPECT_EQ(frame({3, 2}), (Got{{3, {true, false}}, {2, {true, false}}}));
    // The one put out does not come back in enough frames to put out another.
    EXPECT_EQ(frame({1}), (Got{{1, {false, false}}}));
}

} // namespace
