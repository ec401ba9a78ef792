/*
 * Checks the message windows through the stage, as a user meets them: it reads their texts, taps
 * their OK buttons and asks what a press would hit. Each kind of message has its own queue, whose
 * first child is the window in view.
 */
#include "ServicesTest.h"
#include "services/tips/TipsController.h"

using namespace services;

namespace {

class TipsTest : public support::ServicesTest {
protected:
    TipsTest() { _tips.scene(engine::stage()); }

    static engine::Container& queue(const std::string& name) {
        return *engine::stage().child("tips/" + name).asContainer();
    }
    static engine::Container& window(const std::string& name) {
        return *queue(name).children().at(0)->asContainer();
    }
    void pressOk(const std::string& name) {
        tap(window(name).child("ok_btn").stageBounds().centre());
    }
    // The point lies far from the windows. With nothing over it the stage itself is the target, so
    // another target means that a cover is up.
    static bool blocksPresses() {
        return &engine::stage().targetAt({900, 700}) != &engine::stage();
    }

    TipsController _tips;
};

TEST_F(TipsTest, MessagesComeOneAtATimeAndCountThoseThatWait) {
    // Each text is also the number of messages still waiting when it is shown, so it serves as the
    // expected count on the button.
    for (const char* text : {"2", "1", "0"}) {
        _tips.showNormalTips(text);
    }
    for (const std::string text : {"2", "1", "0"}) {
        // The window is looked up afresh, because each OK replaces it.
        EXPECT_EQ(window("normal").text("message").text(), text);
        EXPECT_EQ(window("normal").text("ok_btn/label").text(), "OK  < " + text + " >");
        pressOk("normal");
    }
    EXPECT_TRUE(queue("normal").children().empty());
}

TEST_F(TipsTest, AnImportantMessageStandsInTheCornerAndStopsPresses) {
    _tips.showNormalTips("normal");
    _tips.showNormalTips("another");
    EXPECT_FALSE(blocksPresses());
    _tips.showImportantTips(
        "A message that is far too long to stand on a single line of the window");
    const engine::Rect box = window("important").child("box").stageBounds();
    EXPECT_EQ(box.origin(), (engine::Point{5, 5}));
    EXPECT_EQ(box.width, 430);

    // The cover stops presses on the stage, yet the normal window's OK still works and brings up
    // the next message.
    pressOk("normal");
    EXPECT_EQ(window("normal").text("message").text(), "another");
    EXPECT_TRUE(blocksPresses());
    pressOk("important");
    EXPECT_FALSE(blocksPresses());
}

} // namespace
