/*
 * Asks the stage which node a point belongs to, then sends presses, moves, keys and text through
 * it. Hit testing goes from the top down and respects touch flags, masks, transforms and the shape
 * that is really covered; a point that hits nothing yields the stage, whose path is empty. The
 * node found on a press receives the event first and the stage hears it afterwards. The stage also
 * remembers the held press, a drag and the focused field between calls, so the order of the calls
 * matters.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;

class PointerTest : public support::EngineTest {
protected:
    // A named container that holds one rectangle.
    static ContainerPtr square(Container& parent, std::string name, Rect area = {0, 0, 100, 100}) {
        // Later squares lie above earlier ones in the same parent. The expected paths name the
        // container, not the rectangle inside it.
        auto made = Container::create(std::move(name));
        made->add(Shape::rectangle(area, {}));
        parent.add(made);
        return made;
    }
    static std::string target(Point point = {50, 50}) { return stage().targetAt(point).path(); }
};

TEST_F(PointerTest, TheTargetIsTheTopmostThatTakesInput) {
    square(stage(), "under");
    const auto over = square(stage(), "over");
    const auto inner = square(*over, "inner", {0, 0, 20, 20});
    // Full transparency does not take a node out of hit testing; hiding it does, as the end of
    // this test shows.
    over->setAlpha(0);
    EXPECT_EQ(target(), "over");
    EXPECT_EQ(target({10, 10}), "over/inner");

    // The flag concerns the node's own area only, so the child inside can still be hit until the
    // children are switched off too.
    over->setTouchable(false);
    EXPECT_EQ(target(), "under");
    EXPECT_EQ(target({10, 10}), "over/inner");
    over->setChildrenTouchable(false);
    EXPECT_EQ(target({10, 10}), "under");
    // With its children still switched off, the container takes the point for itself, even where
    // the child lies.
    over->setTouchable(true);
    EXPECT_EQ(target({10, 10}), "over");

    // The mask covers x from 0 to 30 and reaches below the square. It cuts the square at 50, and
    // as a mask it takes no input itself, so the point at 200 hits nothing.
    over->setMask(square(stage(), "mask", {0, 0, 30, 300}));
    EXPECT_EQ(target(), "under");
    EXPECT_EQ(target({10, 10}), "over");
    EXPECT_EQ(target({10, 200}), "");
    over->hide();
    EXPECT_EQ(target({10, 10}), "under");
}

// A picture counts where it covers, at the transform it is shown with, also when it is not drawn.
TEST_F(PointerTest, APictureTakesInputWhereItCovers) {
    write("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
                         <circle cx="50" cy="50" r="50" fill="#c00"/></svg>)");
    // Large enough to lie under every transformed point, so a miss on the disc always has a
    // definite answer.
    square(stage(), "under", {-3000, -3000, 6000, 6000});
    // The pointer returned by scene() is a temporary, but the clip stays on the stage and the
    // reference remains valid.
    Node& disc = scene({R"({"type":"art","file":"disc.svg","bounds":[0,0,100,100]})",
                        R"({"type":"clip","frames":1,"tracks":[{"def":0,"name":"disc"}]})"})
                     ->child("disc");
    // Points are given in the disc's own coordinates and carried to the stage, so the same four
    // serve for each transform.
    const auto at = [&](Point local) { return target(disc.toStage(local)); };
    for (const auto& place : std::vector<std::function<void()>>{
             [&] {
                 disc.setPosition({100, 100});
             },
             [&] { disc.setRotation(30); },
             [&] { disc.setScale(2.5); },
             [&] { disc.setScaleX(-0.4); },
             [&] { disc.setAlpha(0); },
             [&] {
                 disc.setFilters({Glow{}, Blur{}});
             },
         }) {
        // The changes add up. At the end the disc is moved, turned, mirrored, stretched,
        // transparent and filtered all at once.
        place();
        EXPECT_EQ(at({50, 50}), "disc");
        EXPECT_EQ(at({50, 3}), "disc");
        // Inside the picture's box but off the circle: (8, 8) lies 59 from the centre and (97, 92)
        // lies 63, with a radius of 50.
        EXPECT_EQ(at({8, 8}), "under");
        EXPECT_EQ(at({97, 92}), "under");
    }
    // A mask without a parent lies in the coordinates of the disc's parent.
    const auto mask = Shape::rectangle({0, 0, 50, 100}, {});
    // Copying the disc's transform lays the mask exactly over its left half, so 30 is inside and
    // 70 is cut away.
    for (const auto property :
         {Property::X, Property::Y, Property::ScaleX, Property::ScaleY, Property::Rotation}) {
        mask->set(property, disc.get(property));
    }
    disc.setMask(mask);
    EXPECT_EQ(at({30, 50}), "disc");
    EXPECT_EQ(at({70, 50}), "under");

    // An image from a snapshot has the same shape.
    disc.setMask(nullptr);
    disc.setFilters({});
    const auto image = Bitmap::create(snapshot(disc, disc.localBounds()));
    image->setName("image");
    image->setPosition({600, 100});
    stage().add(image);
    EXPECT_EQ(target({650, 150}), "image");
    // This is (5, 5) in the image, a transparent corner, so the point falls through to what lies
    // below.
    EXPECT_EQ(target({605, 105}), "under");
    image->removeFromParent();
    // A bitmap without an image covers no point, not even its own origin.
    stage().add(Bitmap::create({}));
    EXPECT_EQ(target({0, 0}), "under");
}

TEST_F(PointerTest, DrawnShapesCountWhereTheyAreDrawnAndHitAreasByTheirRectangle) {
    const auto shape = Shape::create();
    shape->setName("shape");
    stage().add(shape);
    struct Case {
        std::function<void()> draw;
        std::vector<Point> inside;
        std::vector<Point> outside;
    };
    // Points lie close to the edges. The rounded corner has its centre at (20, 20): (10, 10) is 14
    // away and inside, (2, 2) is 25 away and outside the radius of 20. The stroke reaches 5 to
    // each side: (50, 53) is about 2 from the line and (50, 58) nearly 6. Its ends reach out too,
    // so (103, 103) still counts.
    const std::vector<Case> cases{
        {[&] {
             shape->fillRect({0, 0, 100, 50}, {0xFFFFFF, 0});
         },
         {{1, 1}, {99, 49}},
         {{101, 1}}},
        {[&] {
             shape->fillRect({0, 0, 100, 50}, {0xFF0000}, 20);
         },
         {{50, 1}, {10, 10}, {99, 25}},
         {{2, 2}, {98, 48}}},
        {[&] {
             shape->fillEllipse({0, 0, 100, 50}, {0xFF0000});
         },
         {{50, 25}, {2, 25}},
         {{8, 4}}},
        {[&] {
             shape->beginStroke({0, 0}, 10, {0xFF0000});
             shape->lineTo({100, 100});
         },
         {{0, -4}, {50, 53}, {103, 103}},
         {{50, 58}, {0, 100}}},
    };
    for (const Case& each : cases) {
        // One shape serves all the cases, so it is emptied first; an earlier drawing would
        // otherwise answer for the outside points.
        shape->clear();
        each.draw();
        for (const Point point : each.inside) {
            EXPECT_EQ(target(point), "shape") << point.x << ", " << point.y;
        }
        for (const Point point : each.outside) {
            EXPECT_EQ(target(point), "") << point.x << ", " << point.y;
        }
    }

    // A line counts as far as it is drawn; a text field by its box.
    scene({R"({"type":"line","points":[[0,300],[200,300]],"width":10,"color":"#000"})",
           R"({"type":"text","text":"一","size":40,"color":"#000","bounds":[300,300,200,100]})",
           R"({"type":"clip","frames":1,"tracks":[{"def":0,"name":"line","drawn":0.5},
               {"def":1,"name":"label"}]})"});
    // Half of the 200 is drawn, so the line ends near 100: 90 is on it and 110 is not.
    EXPECT_EQ(target({90, 303}), "line");
    EXPECT_EQ(target({110, 303}), "");
    // The far corner of the box, well away from the single character.
    EXPECT_EQ(target({495, 395}), "label");
}

TEST_F(PointerTest, APictureThatCannotBeDrawnTakesNoInputAndThrowsNothing) {
    write("broken.svg", "<svg");
    scene({R"({"type":"art","file":"missing.svg","bounds":[0,0,100,100]})",
           R"({"type":"art","file":"broken.svg","bounds":[200,0,100,100]})",
           R"({"type":"clip","frames":1,"tracks":[{"def":0,"name":"missing"},
               {"def":1,"name":"broken"}]})"});
    EXPECT_EQ(target({50, 50}), "");
    EXPECT_EQ(target({250, 50}), "");
    // One fault for each picture. Asking for a target is enough to find them out, without any
    // drawing.
    EXPECT_EQ(std::exchange(_faults, {}).size(), 2);
}

// Within a few units of a button's shape a press still reaches it, unless it hits something that
// answers or another button is nearer.
TEST_F(PointerTest, ANearMissReachesTheNearestButton) {
    write("disc.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
                         <circle cx="50" cy="50" r="50" fill="#c00"/></svg>)");
    square(stage(), "backdrop", {0, 0, 1024, 768});
    const ClipPtr buttons =
        scene({R"({"type":"art","file":"disc.svg","bounds":[0,0,100,100]})",
               R"({"type":"clip","frames":1,"button":true,"tracks":[{"def":0}]})",
               R"({"type":"clip","frames":1,"tracks":[{"def":1,"name":"low","x":100,"y":100},
                   {"def":1,"name":"high","x":100,"y":-8}]})"});
    // The high one's bottom lies at 92, the low one's top at 100.
    EXPECT_EQ(target({150, 104}), "low");
    // 3 units from the low button and 5 from the high one; at 95 the distances are the other way
    // round.
    EXPECT_EQ(target({150, 97}), "low");
    EXPECT_EQ(target({150, 95}), "high");
    EXPECT_EQ(target({150, 240}), "backdrop");
    // Inside the low button's box but 15 outside its circle, because the distance is measured to
    // the shape and not to the box. That is too far to count as a near miss.
    EXPECT_EQ(target({104, 104}), "backdrop");

    bool heard = false;
    // With a listener the backdrop answers presses itself, so it keeps the point that went to the
    // low button before.
    Connection listener = stage().child("backdrop").onPress([&] { heard = true; });
    EXPECT_EQ(target({150, 97}), "backdrop");
    listener = {};
    // A button that takes no input is no candidate either, so the low one gets the point although
    // it is 5 away.
    buttons->child("high").setTouchable(false);
    EXPECT_EQ(target({150, 95}), "low");
    // Looking up a target sends no event.
    EXPECT_FALSE(heard);
}

TEST_F(PointerTest, EventsBubbleAndAClickNeedsBothEndsOnOneObject) {
    const auto left = square(stage(), "left");
    const auto right = square(stage(), "right", {100, 0, 100, 100});
    std::string log;
    Connections listeners;
    listeners += left->onPress([&] { log += "press "; });
    // The stage hears the press after the square does, and the event still names the square as its
    // target.
    listeners +=
        stage().onPress([&](const PointerEvent& event) { log += event.target.name() + " "; });
    listeners += left->onClick([&] { log += "click-left "; });
    listeners += right->onClick([&] { log += "click-right "; });
    tap({50, 50});
    EXPECT_EQ(std::exchange(log, {}), "press left click-left ");
    stage().pointerDown({50, 50});
    // The release lands on the other square, so neither of them gets a click.
    stage().pointerUp({150, 50});
    EXPECT_EQ(log, "press left ");
}

// Going to the background ends a press as a release where the pointer was last, before the app is
// told; with nothing held it is only told.
TEST_F(PointerTest, DeactivationReleasesAPressUnderWay) {
    const auto left = square(stage(), "left");
    std::string log;
    Point released;
    Connections listeners;
    listeners += stage().onRelease([&](const PointerEvent& event) {
        log += "release " + event.target.name() + " ";
        released = event.position;
    });
    listeners += left->onClick([&] { log += "click "; });
    listeners += stage().deactivated.connect([&] { log += "deactivated "; });
    stage().pointerDown({20, 20});
    stage().pointerMove({60, 30});
    // The release uses the last move's position and counts as a click, because the pointer is
    // still over the square it pressed.
    stage().deactivate();
    EXPECT_FALSE(stage().pointerHeld());
    EXPECT_EQ(std::exchange(log, {}), "release left click deactivated ");
    EXPECT_EQ(released, (Point{60, 30}));
    stage().deactivate();
    // Without a press under way there is nothing to release, so only the second deactivation shows
    // in the log.
    stage().endPress();
    EXPECT_EQ(log, "deactivated ");
}

TEST_F(PointerTest, AHandlerMayRemoveWhatWasPressed) {
    // The returned pointer is dropped at once. The handler below therefore removes a node that the
    // test does not keep alive, and the press must still reach the stage.
    Node& doomed = *square(stage(), "doomed");
    int heard = 0;
    Connections listeners;
    listeners += doomed.onPress([&] { doomed.removeFromParent(); });
    listeners += stage().onPress([&] { ++heard; });
    tap({50, 50});
    EXPECT_EQ(heard, 1);
}

TEST_F(PointerTest, AButtonLooksPressedOnlyUnderTheFinger) {
    const ClipPtr button =
        scene({R"({"type":"box","bounds":[0,0,100,100]})",
               R"({"type":"clip","frames":1,"button":true,"tracks":[{"def":0}]})"});
    stage().pointerDown({50, 50});
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(stage().wantsHandCursor());
    // The pointer leaves the button while the press goes on; both the pressed look and the cursor
    // must follow the pointer, not the press.
    stage().pointerMove({500, 50});
    EXPECT_FALSE(button->pressed());
    EXPECT_FALSE(stage().wantsHandCursor());
    stage().pointerMove({50, 50});
    stage().pointerUp({50, 50});
    EXPECT_FALSE(button->pressed());
}

TEST_F(PointerTest, ADragKeepsItsGripInsideAScaledParent) {
    const auto parent = square(stage(), "parent");
    const auto piece = square(*parent, "piece");
    parent->setScale(2);
    stage().pointerDown({40, 40});
    // The grip is taken where the pointer is now, so the drag has to start after the press.
    Connection drag = piece->startDrag();
    stage().pointerMove({240, 60});
    // Clearing the connection ends the drag although the pointer is still down. The move to the
    // origin must leave the piece where it is.
    drag = {};
    stage().pointerMove({0, 0});
    // The pointer moved by (200, 20) on the stage, which is (100, 10) inside a parent scaled by 2.
    EXPECT_EQ(piece->position(), (Point{100, 10}));
}

TEST_F(PointerTest, AFocusedFieldTakesTheKeyboard) {
    const auto field = TextField::create();
    field->setBox({0, 0, 200, 40});
    field->setEditable(true);
    field->setMaxLength(3);
    stage().add(field);
    // Typed before any field has the focus, so it goes nowhere; the tap below gives the focus.
    stage().typeText("无");
    tap({10, 10});
    // Text being composed is kept apart from the field's text until it is typed for good.
    stage().composeText("mi");
    EXPECT_EQ(field->text(), "");
    // The line break is dropped before the limit applies, and the limit counts characters, not
    // bytes. Three characters fit, and Backspace then takes the third away.
    stage().typeText("蜜\n蜂飞了");
    EXPECT_EQ(field->composition(), "");
    stage().pressKey(Key::Backspace);
    // A hidden field no longer takes the keyboard, so the last text is lost.
    field->hide();
    stage().typeText("无");
    EXPECT_EQ(field->text(), "蜜蜂");
}

TEST_F(PointerTest, AFieldSizesItselfAndWraps) {
    const auto field = TextField::create("一二三四五", {.size = 20, .leading = 1.5});
    EXPECT_NEAR(field->width(), 100, 0.1);
    field->setWrapWidth(40);
    // Two characters of 20 fit in 40, which makes three lines. The first takes 20 and the other
    // two take 20 times 1.5 each, so the height is 80.
    EXPECT_EQ(field->box(), (Rect{0, 0, 40, 80}));
}

} // namespace
