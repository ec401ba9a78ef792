/*
 * Plays the toys that work by taps and checks for each when a tap counts and when it is ignored.
 * answers() probes whether a clip reacts, and waitUntilStill() lets a running action end before
 * the next step. Where each opening or tap may bring another variant, a bounded loop goes on until
 * a set has collected them all.
 */
#include "reward/toys/ToyTest.h"

#include <set>

namespace reward {
namespace {

using TapToys = ToyTest;
using testing::ElementsAre;

TEST_F(TapToys, EachPlantGrowsThreeStagesAndNoFurther) {
    std::set<char> plants;
    for (int opening = 0; opening < 30 && plants.size() < 3; ++opening) {
        open(1);
        // On a fresh toy the label ends in the plant's number. Later labels such as growUp2_3 end
        // in the stage, so the plant has to be read before anything grows.
        const char plant = clip("grow_mc").frameLabel().back();
        if (!plants.insert(plant).second) {
            continue;
        }
        // The second 3 presses the last button again: it still answers, but the plant stays at
        // stage 3.
        for (const int stage : {1, 2, 3, 3}) {
            EXPECT_TRUE(answers(fmt::format("click_btn{}", stage)));
            // While a stage is growing, no button reacts.
            EXPECT_FALSE(answers("click_btn1"));
            toy->waitUntilStill("get_mc");
            toy->waitUntilStill("grow_mc");
            EXPECT_EQ(clip("grow_mc").frameLabel(), fmt::format("growUp{}_{}", plant, stage));
        }
        app.deactivate();
        EXPECT_FALSE(clip("grow_mc/mc").playing());
        app.activate();
        EXPECT_TRUE(clip("grow_mc/mc").playing());
    }
    EXPECT_THAT(plants, ElementsAre('1', '2', '3'));
}

TEST_F(TapToys, TheFishDoesItsFiveTricksOneAtATime) {
    open(2);
    std::set<std::string> tricks;
    for (int tap = 0; tap < 60 && tricks.size() < 5; ++tap) {
        // Stops here if the fish ignores the tap, as the label read next would be that of an old
        // trick.
        ASSERT_TRUE(answers("fish_mc"));
        tricks.insert(clip("fish_mc").frameLabel());
        EXPECT_FALSE(answers("fish_mc"));
        toy->waitUntilStill("fish_mc");
    }
    EXPECT_THAT(tricks, ElementsAre("click1", "click2", "click3", "click4", "click5"));
}

TEST_F(TapToys, BirdsAndBandPlayTogetherEachWithItsOwnSound) {
    for (const auto& [number, count] : {std::pair{3, 7}, {6, 11}}) {
        open(number);
        const auto sounds = hear([&, count = count] {
            for (int player = 1; player <= count; ++player) {
                toy->tap(fmt::format("click_mc{}", player));
                app.tick();
            }
        });
        // The set drops repeats. Seven birds must give 8 different sounds, their own and the
        // shared click; two birds with the same sound would leave only 7.
        EXPECT_EQ(std::set(sounds.begin(), sounds.end()).size(), count + 1U); // and the click
        EXPECT_GT(frame("click_mc1"), 1);
        EXPECT_FALSE(answers("click_mc1"));
        app.tick(150);
        for (int player = 1; player <= count; ++player) {
            EXPECT_EQ(frame(fmt::format("click_mc{}", player)), 1);
        }
        EXPECT_TRUE(answers("click_mc1"));
    }
}

TEST_F(TapToys, AButtonTurnsOnlyItsOwnPartAndComesRound) {
    open(4);
    for (const char* child : {"boy", "girl"}) {
        for (int part = 1; part <= 3; ++part) {
            const engine::Clip& pages = clip(fmt::format("{}_mc{}", child, part));
            // There are as many taps as pages, so the last one turns back to the first: with 4
            // pages the frames are 1, 2, 3, 4 and then 1. That each part begins at 1 also shows
            // that the buttons before it left it alone.
            for (int page = 1; page <= pages.frameCount(); ++page) {
                EXPECT_EQ(pages.frame(), page);
                toy->tap(fmt::format("click_{}{}", child, part));
                app.tick(2);
            }
            EXPECT_EQ(pages.frame(), 1);
        }
    }
}

TEST_F(TapToys, TwoMolesAreOutUntilTheGameIsStopped) {
    const auto molesOut = [&] {
        int out = 0;
        for (int hole = 1; hole <= 7; ++hole) {
            // A mole in its hole rests on frame 1; on another frame it counts as out.
            out += frame(fmt::format("click_mc{}", hole)) != 1 ? 1 : 0;
        }
        return out;
    };
    open(5);
    // Before the start button is pressed, a tap on a hole brings nothing out.
    toy->tap("click_mc1");
    EXPECT_EQ(molesOut(), 0);
    for (int round = 0; round < 4; ++round) {
        const std::string hole = toy->playToFinale(5);
        EXPECT_EQ(clip(hole).frameLabel(), "bit");
        app.tick(3);
        toy->tap(hole);
        // The second tap must not begin the hit again: three ticks after it began, the clip is
        // three frames on.
        EXPECT_EQ(frame(hole), clip(hole).frameOf("bit") + 3);
        // Looks for a moment with other than two moles and must find none in 200 ticks; the search
        // for a mole after the stop works in the same way.
        EXPECT_FALSE(app.tickUntil([&] { return molesOut() != 2; }, 200));
        EXPECT_NE(clip(hole).currentLabel(), "bitStop");
        EXPECT_FALSE(clip("red_mc").visible());
        toy->tap("start_btn");
        EXPECT_FALSE(app.tickUntil([&] { return molesOut() != 0; }, 80));
        EXPECT_TRUE(clip("red_mc").visible());
    }
}

TEST_F(TapToys, EverySudokuIsWonByItsRules) {
    std::set<support::ToyPlayer::Grid> puzzles;
    for (int opening = 0; opening < 100 && puzzles.size() < 8; ++opening) {
        open(9);
        if (puzzles.insert(toy->grid()).second) {
            EXPECT_TRUE(clip(toy->playToFinale(9)).playing());
        }
    }
    EXPECT_EQ(puzzles.size(), 8U);
}

TEST_F(TapToys, TheSudokuKeepsItsGivensAndCanBeCorrectedAndReplayed) {
    open(9);
    const auto givens = toy->grid();
    const auto solution = toy->solution();
    // Cells count from 0 but their clips from 1, hence the + 1 wherever a clip is named.
    const auto blank = static_cast<int>(std::ranges::find(givens, 0) - givens.begin());
    // No picture has been chosen yet, so even an empty cell does not react.
    EXPECT_FALSE(answers(fmt::format("que_mc{}", blank + 1)));

    for (int cell = 0; cell < 16; ++cell) {
        // Givens are offered a wrong picture, which they must refuse, and one empty cell gets a
        // wrong one that sticks. The remaining cells are filled correctly.
        const bool wrong = cell == blank || givens.at(cell) != 0;
        // Takes the next picture, with 4 going round to 1, so the result is in range and yet never
        // the right one: 3 becomes 4, 4 becomes 1.
        toy->place(cell, wrong ? solution.at(cell) % 4 + 1 : solution.at(cell));
    }
    EXPECT_EQ(frame("win_mc"), 1);
    // Correcting this single cell wins, which also proves that the givens did not change.
    toy->place(blank, solution.at(blank));
    EXPECT_TRUE(clip("win_mc").playing());
    for (int picture = 1; picture <= 4; ++picture) {
        EXPECT_EQ(clip(fmt::format("click_mc{}", picture)).filters().size(),
                  picture == solution.at(blank) ? 1U : 0U);
    }

    toy->tap("replay_btn");
    // The replay clears the cells and also the chosen picture, so a cell does not react again
    // until one is picked.
    EXPECT_EQ(toy->grid(), givens);
    EXPECT_TRUE(clip(fmt::format("click_mc{}", solution.at(blank))).filters().empty());
    EXPECT_FALSE(answers(fmt::format("que_mc{}", blank + 1)));
}

TEST_F(TapToys, ASecondPressStartsAGarlandOrAGameAfresh) {
    open(10);
    // The repeated 3 is the second press. After ten ticks the inner clips must stand at 1 + 10 =
    // 11 again, not further on.
    for (const int number : {1, 2, 3, 3}) {
        toy->tap(fmt::format("line_btn{}", number));
        toy->tap(fmt::format("click_mc{}", number + 1));
        app.tick(10);
        EXPECT_EQ(frame("line_mc"), number + 1);
        EXPECT_EQ(frame("line_mc/mc"), 11);
        EXPECT_EQ(clip("npc_mc").frameLabel(), fmt::format("action{}", number + 1));
        EXPECT_EQ(frame("npc_mc/mc"), 11);
    }
    app.deactivate();
    EXPECT_FALSE(clip("line_mc/mc").playing());
    app.activate();
    toy->waitUntilStill("npc_mc/mc");
    EXPECT_EQ(frame("npc_mc"), 1);
    // The figure has gone back to rest while the garland keeps playing.
    EXPECT_TRUE(clip("line_mc/mc").playing());
}

TEST_F(TapToys, AWorkerWaitsAfterAJobUntilAnotherIsTapped) {
    open(11);
    toy->tap("click_mc1");
    app.tick(10);
    toy->tap("click_mc2");
    // The label ends in the number of the job; the waiting pose is named after it, so job 2 ends
    // in stop2.
    const char job = clip("click_mc2").frameLabel().back();
    toy->waitUntilStill("click_mc2");
    EXPECT_EQ(frame("click_mc1"), 1);
    EXPECT_EQ(clip("click_mc2").frameLabel(), fmt::format("stop{}", job));
    // A worker that waits ignores taps until another has been tapped, and then answers again.
    EXPECT_FALSE(answers("click_mc2"));
    EXPECT_TRUE(answers("click_mc3"));
    EXPECT_TRUE(answers("click_mc2"));
}

} // namespace
} // namespace reward
