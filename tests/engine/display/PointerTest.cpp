#include "support/EngineTest.h"

namespace {

using namespace engine;

class PointerTest : public support::EngineTest {
protected:
    // A named container that holds one rectangle.
    static ContainerPtr square(Container& parent, std::string name, Rect area = {0, 0, 100, 100}) {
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
    over->setAlpha(0);
    EXPECT_EQ(target(), "over");
    EXPECT_EQ(target({10, 10}), "over/inner");

    over->setTouchable(false);
    EXPECT_EQ(target(), "under");
    EXPECT_EQ(target({10, 10}), "over/inner");
    over->setChildrenTouchable(false);
    EXPECT_EQ(target({10, 10}), "under");
    over->setTouchable(true);
    EXPECT_EQ(target({10, 10}), "over");

    over->setMask(square(stage(), "mask", {0, 0, 30, 300}));
    EXPECT_EQ(target(), "under");
    EXPECT_EQ(target({10, 10}), "over");
    EXPECT_EQ(target({10, 200}), "");
    over->hide();
    EXPECT_EQ(target({10, 10}), "under");
}

TEST_F(PointerTest, EventsBubbleAndAClickNeedsBothEndsOnOneObject) {
    const auto left = square(stage(), "left");
    const auto right = square(stage(), "right", {100, 0, 100, 100});
    std::string log;
    Connections listeners;
    listeners += left->onPress([&] { log += "press "; });
    listeners +=
        stage().onPress([&](const PointerEvent& event) { log += event.target.name() + " "; });
    listeners += left->onClick([&] { log += "click-left "; });
    listeners += right->onClick([&] { log += "click-right "; });
    tap({50, 50});
    EXPECT_EQ(std::exchange(log, {}), "press left click-left ");
    stage().pointerDown({50, 50});
    stage().pointerUp({150, 50});
    EXPECT_EQ(log, "press left ");
}

TEST_F(PointerTest, AHandlerMayRemoveWhatWasPressed) {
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
    Connection drag = piece->startDrag();
    stage().pointerMove({240, 60});
    drag = {};
    stage().pointerMove({0, 0});
    EXPECT_EQ(piece->position(), (Point{100, 10}));
}

TEST_F(PointerTest, AFocusedFieldTakesTheKeyboard) {
    const auto field = TextField::create();
    field->setBox({0, 0, 200, 40});
    field->setEditable(true);
    field->setMaxLength(3);
    stage().add(field);
    stage().typeText("无");
    tap({10, 10});
    stage().composeText("mi");
    EXPECT_EQ(field->text(), "");
    stage().typeText("蜜\n蜂飞了");
    EXPECT_EQ(field->composition(), "");
    stage().pressKey(Key::Backspace);
    field->hide();
    stage().typeText("无");
    EXPECT_EQ(field->text(), "蜜蜂");
}

TEST_F(PointerTest, AFieldSizesItselfAndWraps) {
    const auto field = TextField::create("一二三四五", {.size = 20, .leading = 1.5});
    EXPECT_NEAR(field->width(), 100, 0.1);
    field->setWrapWidth(40);
    EXPECT_EQ(field->box(), (Rect{0, 0, 40, 80}));
}

} // namespace
