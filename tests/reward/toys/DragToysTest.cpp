/*
 * Plays the toys that work by dragging pieces or turning clock hands. A toy player does the
 * handling: it finds grips, drags, taps and waits for clips to come to rest, and open() starts the
 * toy of a given number afresh. The first tests cover what the toys share, that a piece once let
 * go is no longer held; the others check the rules of single toys, mostly which places accept a
 * piece and when it goes home.
 */
#include "reward/toys/ToyTest.h"

#include <set>

namespace reward {
namespace {

using DragToys = ToyTest;
using engine::Point;
using testing::ElementsAre;

// A piece let go anywhere in the window, over a side band too, is dropped, so that the next touch
// moves nothing that it does not touch.
TEST_F(DragToys, APieceLetGoOverASideBandIsDropped) {
    for (const auto& [number, piece] : {std::pair{7, "click_mc2_3"},
                                        {8, "click_mc5"},
                                        {12, "mc1"},
                                        {14, "click_mc2"},
                                        {15, "carMc/part1"}}) {
        open(number);
        // One point over each side band, the left at x -100 and the right at x 1120.
        for (const Point band : {Point{-100, 300}, Point{1120, 400}}) {
            toy->drag(piece, band);
            const Point dropped = clip(piece).position();
            // This touch starts far from the piece. If the drag were still on, the piece would
            // follow the finger and its position would change.
            app.down({-150, 700});
            app.move({-140, 650});
            app.up({-140, 650});
            EXPECT_EQ(clip(piece).position(), dropped) << "toy " << number;
        }
    }
}

// The app going to the background with a finger on a piece lets the piece go where it was, so
// that the first touch after the return moves nothing that it does not touch.
TEST_F(DragToys, APieceHeldWhenTheAppGoesAwayIsDropped) {
    open(12);
    const Point from = toy->grip("mc3");
    const Point start = clip("mc3").position();
    // No up() follows before the pause, so the pause alone has to end the drag.
    app.down(from);
    app.move(from + Point{60, 40});
    app.tick();
    const Point dropped = clip("mc3").position();
    // If the piece had not moved at all, the comparison at the end would prove nothing.
    ASSERT_NE(dropped, start);
    app.deactivate();
    app.activate();
    app.tick();
    app.down({-150, 700});
    app.move({-140, 650});
    app.tick();
    app.up({-140, 650});
    EXPECT_EQ(clip("mc3").position(), dropped);
    toy->drag("mc3", Point{500, 300});
    // Compares addresses: the clip on top at that point must be this very piece, so it can be
    // picked up again after the pause.
    EXPECT_EQ(&engine::stage().targetAt({500, 300}), &clip("mc3"));
}

TEST_F(DragToys, EveryStickerStaysWhereItIsPutButNeverHidesTheWayOut) {
    open(12);
    for (int number = 1; number <= 23; ++number) {
        // The 23 stickers have two kinds of names: 1 to 19 are mc1 to mc19, and 20 to 23 are upmc1
        // to upmc4.
        const std::string sticker =
            number <= 19 ? fmt::format("mc{}", number) : fmt::format("upmc{}", number - 19);
        // All go to the same point, so each must come to lie above those put there before it.
        toy->drag(sticker, Point{400, 400});
        EXPECT_EQ(&engine::stage().targetAt({400, 400}), &clip(sticker));
    }
    toy->drag("upmc4", "back_btn");
    // The sticker now lies over the button, yet the tap has to reach the button and close the toy.
    app.tap(clip("back_btn").position());
    EXPECT_FALSE(toy->scene().onStage());
}

TEST_F(DragToys, EachFarmerTakesOnlyItsOwnThingsAndDancesAgainAtATap) {
    open(7);
    const Point home = clip("click_mc2_3").position();
    // This thing belongs to the second farmer, so the first refuses it and it returns home.
    toy->drag("click_mc2_3", "npc_mc1");
    EXPECT_EQ(clip("click_mc2_3").position(), home);
    EXPECT_FALSE(clip("npc_mc1/mc3").visible() || clip("npc_mc2/mc3").visible());

    toy->playToFinale(7);
    const int dancing = frame("npc_mc1/mc");
    toy->tap("npc_mc1");
    // A tap during the dance is ignored; a restart would have put the frame back.
    EXPECT_EQ(frame("npc_mc1/mc"), dancing);
    for (int item = 1; item <= 5; ++item) {
        EXPECT_FALSE(clip(fmt::format("npc_mc2/mc{}", item)).visible());
        // The second farmer dances only after all five of his things have been brought.
        toy->drag(fmt::format("click_mc2_{}", item), "npc_mc2");
    }
    EXPECT_TRUE(clip("npc_mc2/mc").playing());
    // Once the dance has run out, the same tap that was ignored before starts it again.
    toy->waitUntilStill("npc_mc1/mc");
    toy->tap("npc_mc1");
    EXPECT_TRUE(clip("npc_mc1/mc").playing());
}

TEST_F(DragToys, LayersGoOnFromTheInsideAndComeOffFromTheOutside) {
    const auto putOn = [&](const char* piece) {
        return hear([&] { toy->drag(piece, "big_mc/hit_mc"); });
    };
    const auto worn = [&] {
        // Gives the digit of each layer that is worn and a dash for the others, as in "--3-5". On
        // the way it checks that front and back of a layer show together and that the loose piece
        // is hidden just while it is worn.
        std::string layers;
        for (const char layer : std::string("12345")) {
            const bool on = clip(fmt::format("big_mc/mc{}", layer)).visible();
            EXPECT_EQ(clip(fmt::format("big_mc/back{}", layer)).visible(), on);
            EXPECT_NE(clip(fmt::format("click_mc{}", layer)).visible(), on);
            layers += on ? layer : '-';
        }
        return layers;
    };
    open(8);
    const Point home = clip("click_mc3").position();
    toy->drag("click_mc5", Point{100, 300});
    EXPECT_EQ(worn(), "-----");
    EXPECT_THAT(putOn("click_mc5"), ElementsAre(click, "$$clickSound"));
    putOn("click_mc3");
    // Layer 5 is innermost. Layer 3 may follow it directly, but then 4 no longer fits beneath 3
    // and is refused, which is heard as two clicks instead of the sound of a layer going on.
    EXPECT_THAT(putOn("click_mc4"), ElementsAre(click, click));
    EXPECT_EQ(worn(), "--3-5");
    toy->tap("big_mc/back3");
    EXPECT_EQ(worn(), "----5");
    EXPECT_EQ(clip("click_mc3").position(), home);

    open(8);
    toy->play(8);
    // Layer 1 still covers layer 2, so nothing comes off. The loop below goes from the outside
    // inwards, where each tap works.
    toy->tap("big_mc/mc2");
    EXPECT_EQ(worn(), "12345");
    for (int layer = 1; layer <= 5; ++layer) {
        toy->tap(fmt::format("big_mc/mc{}", layer));
    }
    EXPECT_EQ(worn(), "-----");
}

TEST_F(DragToys, TheBirdComesOutWithinTwoDegreesOfAFullHour) {
    open(13);
    toy->turn("hour_mc", 45);
    EXPECT_EQ(clip("hour_mc").rotation(), 90) << "the hands wait for the first call";

    struct Turn {
        const char* hand;
        double degrees;
        bool calls;
    };
    // Hours lie 30 degrees apart: 92 is 2 away from 90 and calls, 93 is 3 away and does not; 177
    // misses 180 by 3, while 181 and 328 are within 2 of 180 and 330. The minute hand calls only
    // around 0, so 90 fails and 358, 2 short of the full circle, succeeds.
    for (const Turn turn : {Turn{"hour_mc", 93, false},
                            {"hour_mc", 92, true},
                            {"hour_mc", 177, false},
                            {"hour_mc", 181, true},
                            {"hour_mc", 328, true},
                            {"minute_mc", 3, false},
                            {"minute_mc", 90, false},
                            {"minute_mc", 358, true},
                            {"hour_mc", 0, true},
                            {"minute_mc", 2, true}}) {
        // A bird still out from the turn before would look like a new call.
        toy->waitUntilStill("bird_mc");
        toy->turn(turn.hand, turn.degrees);
        EXPECT_EQ(clip("bird_mc").playing(), turn.calls) << turn.hand << " at " << turn.degrees;
    }
    toy->waitUntilStill("bird_mc");
    EXPECT_THAT(hear([&] { app.tap(Point{100, 400}); }), ElementsAre(click));
    EXPECT_FALSE(clip("bird_mc").playing());
}

TEST_F(DragToys, TheBearsThingsSnapToTheirOwnPlacesAndReturnAfterwards) {
    open(14);
    const Point home = clip("click_mc2").position();
    toy->drag("click_mc2", "set_mc1");
    EXPECT_EQ(clip("click_mc2").position(), home);
    // The drop is 80 and 60 off the place, 100 in a straight line, and still counts; the piece
    // then snaps to the exact position.
    toy->drag("click_mc2", clip("set_mc2").position() + Point{80, 60});
    EXPECT_EQ(clip("click_mc2").position(), clip("set_mc2").position());
    // A piece in its place can no longer be picked up.
    EXPECT_FALSE(app.reach(clip("click_mc2")));

    toy->drag("click_mc1", "set_mc1");
    // Two of the three things are in place, which is not enough; the third sets the bear going.
    EXPECT_FALSE(clip("npc_mc").playing());
    toy->drag("click_mc3", "set_mc3");
    toy->waitUntilStill("npc_mc");
    EXPECT_EQ(clip("click_mc2").position(), home);
    // A second full round works because the things have gone home after the first.
    EXPECT_TRUE(clip(toy->playToFinale(14)).playing());
}

TEST_F(DragToys, EachCarIsPutTogetherAndDrivesAgainAtATap) {
    std::set<int> cars;
    // The opening decides which of the three cars comes, so the toy is reopened until each has
    // been seen. A car met before is skipped, and 30 openings are the limit, so that a car that
    // never comes fails the test instead of hanging it.
    for (int opening = 0; opening < 30 && cars.size() < 3; ++opening) {
        open(15);
        const int car = frame("carMc");
        if (!cars.insert(car).second) {
            continue;
        }
        const Point home = clip("carMc/part1").position();
        // Part 1 belongs in gap 1, so gap 2 sends it home and gap 1 stays empty.
        toy->drag("carMc/part1", "carMc/car_mc/gap2");
        EXPECT_EQ(clip("carMc/part1").position(), home);
        EXPECT_EQ(frame("carMc/car_mc/gap1"), 1);

        toy->play(15);
        EXPECT_FALSE(clip("carMc/car_mc").visible());
        EXPECT_EQ(clip("carMc/finish_mc").frameLabel(), fmt::format("stop{}", car));
        toy->tap("carMc/finish_mc");
        EXPECT_EQ(clip("carMc/finish_mc").frameLabel(), fmt::format("car{}", car));
    }
    // A set is sorted, so the order in which the cars came does not matter.
    EXPECT_THAT(cars, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace reward
