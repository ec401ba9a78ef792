/*
 * Checks shuffles, number draws and pickers, mostly by repeating a random call and comparing the
 * set of results with the full set allowed. The rounds are many enough that a missing result
 * points to the code and hardly to chance. Cases with a single right outcome are checked once.
 */
#include "ServicesTest.h"

#include <set>

using namespace services;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using RandomTest = support::ServicesTest;
using Numbers = std::vector<int>;

TEST_F(RandomTest, EveryShuffleReachesEveryOrderAndLosesNothing) {
    const std::vector<std::function<Numbers(Numbers)>> shuffles{
        [](const Numbers& list) { return ExtractArray::disarrangeArr(list); },
        [](Numbers list) { return ArrRandomMain::onRandomNum(list); },
        [](Numbers list) { return mixAll(list); }, [](Numbers list) { return mixAll(list, true); }};
    for (const auto& shuffle : shuffles) {
        std::set<Numbers> orders;
        // Three items have 3! = 6 orders. If all are equally likely, 300 rounds miss one of them
        // with a chance of about 1 in 10^23.
        for (int round = 0; round < 300; ++round) {
            orders.insert(shuffle({1, 2, 3}));
        }
        EXPECT_EQ(orders.size(), 6U);
        EXPECT_THAT(orders, testing::Each(UnorderedElementsAre(1, 2, 3)));
        EXPECT_EQ(shuffle({}), Numbers{});
    }
}

TEST_F(RandomTest, DrawsKeepToTheirRanges) {
    std::set<double> steps;
    std::set<int> firstOptions;
    for (int round = 0; round < 200; ++round) {
        steps.insert(ExtractArray::NumRandoms(0, 11, 5));
        // The given 5 is filled up to three different values. Since each value from 1 to 8 must
        // turn up in front, the 5 can have no fixed place.
        const Numbers options = ExtractArray::extractArr({5}, 3, 1, 8);
        EXPECT_THAT(std::set(options.begin(), options.end()),
                    testing::AllOf(testing::SizeIs(3), testing::Contains(5)));
        firstOptions.insert(options.front());
    }
    EXPECT_THAT(steps, ElementsAre(0, 5, 10));
    EXPECT_THAT(firstOptions, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(RandomTest, ADrawThatAsksForTooMuchEndsWithWhatThereIs) {
    Numbers list{3};
    // Only 1 and 2 are left to join the 3, so a draw of nine has to end early.
    ExtractArray::randomArr(list, 9, 1, 3);
    EXPECT_EQ(list.front(), 3);
    EXPECT_THAT(list, UnorderedElementsAre(1, 2, 3));
    // The 2 stands twice in the pool and is given as well, yet comes out once.
    EXPECT_THAT(ExtractArray::extractArr({2}, 9, 1, 0, Numbers{2, 2, 3}),
                UnorderedElementsAre(2, 3));
    // Two values are given where one is asked for, and neither is dropped.
    EXPECT_THAT(ExtractArray::extractArr({1, 2}, 1, 1, 8), UnorderedElementsAre(1, 2));
}

TEST_F(RandomTest, RepeatedValuesComeFirst) {
    EXPECT_THAT(ExtractArray::getRepeat(Numbers{1, 2, 3, 4, 3, 2, 2}), ElementsAre(2, 3, 1, 4));
}

TEST_F(RandomTest, ThePickerLeavesOutWhatItShould) {
    Numbers pair{1, 2};
    // The picker works on the caller's list itself: clearing `pair` below leaves it nothing to
    // choose.
    RandomChoose picker(pair);
    int last = *picker.chooseSomeoneDifferent();
    for (int round = 0; round < 20; ++round) {
        const int next = *picker.chooseSomeoneDifferent();
        // The exchange returns the previous pick while storing the new one, so neighbouring picks
        // are compared.
        EXPECT_NE(std::exchange(last, next), next);
    }
    EXPECT_THAT(picker.getManyExceptOne(true, 7, 10), ElementsAre(pair[1]));
    pair.clear();
    EXPECT_EQ(picker.chooseSomeone(), std::nullopt);
}

} // namespace
