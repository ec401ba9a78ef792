/*
 * Builds clips from JSON definitions, moves their playheads by ticks and jumps, and checks what
 * the timeline does to children, transforms and sounds. The last definition given to scene() is
 * the root, and tracks refer to earlier ones by number. A clip starts at frame 1 and advances one
 * frame per tick, so a one-second sound spans 25 frames. The fixture keeps the load in _load, and
 * clearing it unloads the scene.
 */
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using ClipTest = support::EngineTest;

const std::string inner = R"({"type":"clip","frames":4})";
const std::string sound = R"({"type":"sound","file":"second.opus","name":"s"})";

// Joins the names in the order of the children, bottom first, so that a single string shows the
// stacking.
std::string namesIn(const Container& container) {
    std::string names;
    for (const NodePtr& child : container.children()) {
        names += child->name();
    }
    return names;
}

TEST_F(ClipTest, PlaysOffStageWrapsAndObeysStopMarkers) {
    const ClipPtr root = scene({inner, R"({"type":"clip","frames":9,"stops":[3],
                                           "tracks":[{"def":0,"name":"a"}]})"});
    root->removeFromParent();
    // The root stops at its marker on 3 while the child plays on: 1, 2, 3, 4, 1, 2.
    tick(5);
    EXPECT_EQ(root->frame(), 3);
    EXPECT_EQ(root->clip("a").frame(), 2);
    // A marker on the frame jumped to does not hold the clip, or it could never be played on from
    // there.
    root->gotoAndPlay(3);
    tick();
    EXPECT_EQ(root->frame(), 4);
}

TEST_F(ClipTest, FramesAndLabels) {
    const ClipPtr root = scene({R"({"type":"clip","frames":9,"labels":{"open":3,"shut":7}})"});
    // Stepping back at frame 1 stays there, but it still stops the clip.
    root->prevFrame();
    EXPECT_EQ(root->frame(), 1);
    EXPECT_FALSE(root->playing());
    EXPECT_EQ(root->currentLabel(), "");
    root->gotoAndStop("open");
    EXPECT_EQ(root->frameLabel(), "open");
    root->nextFrame();
    // frameLabel belongs to the exact frame, whereas currentLabel keeps the last label at or
    // before it.
    EXPECT_EQ(root->frameLabel(), "");
    EXPECT_EQ(root->currentLabel(), "open");
    // A number past the end is cut to the last frame, unlike an unknown label, which throws.
    root->gotoAndStop(99);
    root->nextFrame();
    EXPECT_EQ(root->frame(), 9);
    EXPECT_THAT([&] { root->gotoAndStop("ajar"); },
                ThrowsMessage<std::exception>(HasSubstr("ajar")));
    EXPECT_THAT([&] { root->clip("door"); }, ThrowsMessage<std::exception>(HasSubstr("door")));
    EXPECT_THAT([] { createClip("$_no"); }, ThrowsMessage<std::exception>(HasSubstr("$_no")));
}

TEST_F(ClipTest, AChildLivesAsLongAsItsTrack) {
    const ClipPtr root = scene({inner, R"({"type":"clip","frames":9,"stops":[1],"tracks":[
        {"def":0,"name":"a","last":5},{"def":0,"name":"a","first":6}]})"});
    // Holding the child keeps its memory in use after its track ends. Otherwise the next child
    // could get the same address and the comparison of pointers would prove nothing.
    const ClipPtr first = root->clip("a").shared();
    first->gotoAndStop(3);
    first->hide();
    root->gotoAndStop(5);
    EXPECT_EQ(&root->clip("a"), first.get());
    EXPECT_EQ(first->frame(), 3);
    EXPECT_FALSE(first->visible());
    // The name is the same, but another track starts here: the child is new, without the hidden
    // state or frame that code gave the old one.
    root->gotoAndStop(6);
    EXPECT_NE(&root->clip("a"), first.get());
    EXPECT_TRUE(root->clip("a").visible());
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(ClipTest, WhatCodeHasSetTheTimelineLeavesAlone) {
    const ClipPtr root = scene({inner, R"({"type":"clip","frames":11,"stops":[1],"tracks":[
        {"def":0,"name":"a","x":[[1,0,"hold"],[11,100,"linear"]],"y":[[1,0,"hold"],[11,50,"in"]]},
        {"def":0,"name":"b","first":4},{"def":0,"name":"c"},{"def":0,"name":"d","first":4}]})"});
    // Code takes over x and the stacking but leaves y to the timeline. Frame 6 is halfway from 1
    // to 11, where the "in" curve gives a quarter of 50, which is 12.5; x would be 50 without the
    // 7.
    root->child("a").setX(7);
    root->child("a").raise();
    root->gotoAndStop(6);
    EXPECT_EQ(root->child("a").position(), (Point{7, 12.5}));
    // The tracks b and d enter in their own order around c, while the raised child stays on top of
    // them.
    EXPECT_EQ(namesIn(*root), "bcda");
}

TEST_F(ClipTest, SizeAndRotationFollowTheTransform) {
    const auto shape = Shape::rectangle({0, 0, 100, 20}, {});
    shape->setScaleX(2);
    // 270 is read back as -90. The scaled 200 by 20 shape then stands upright, reaching from 0 up
    // to -200, and its width is the former height.
    shape->setRotation(270);
    EXPECT_EQ(shape->rotation(), -90);
    EXPECT_NEAR(shape->width(), 20, 1e-9);
    EXPECT_NEAR(shape->stageBounds().y, -200, 1e-9);
}

TEST_F(ClipTest, ASyncedChildFollowsItsParentsPlayhead) {
    const ClipPtr root =
        scene({inner, R"({"type":"clip","frames":1,"tracks":[{"def":0,"name":"b"}]})",
               R"({"type":"clip","frames":30,
                                    "tracks":[{"def":1,"name":"a","first":3,"sync":true}]})"});
    // The root is at frame 4, one past the track's first, so the inner clip shows frame 2 and
    // stays there while the root is stopped. The single-frame clip in between passes the sync on.
    tick(3);
    root->stop();
    tick(5);
    EXPECT_EQ(root->clip("a/b").frame(), 2);
    // Ten frames past the first, wrapped over four, gives frame 3.
    root->gotoAndStop(13);
    EXPECT_EQ(root->clip("a/b").frame(), 3);
}

TEST_F(ClipTest, AnEffectFiresOnItsFrameAndPlaysOutUntilTheUnload) {
    const ClipPtr root =
        scene({sound, R"({"type":"clip","frames":9,"sounds":[{"frame":3,"def":0}]})"});
    tick();
    EXPECT_THAT(playing(), IsEmpty());
    tick();
    // Leaving the frame does not cut an effect off; the unload does.
    root->gotoAndStop(1);
    EXPECT_THAT(playing(), ElementsAre("s"));
    _load = {};
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(ClipTest, NarrationFollowsThePlayhead) {
    const ClipPtr root = scene({sound, R"({"type":"clip","frames":90,
                                           "sounds":[{"frame":2,"def":0,"narration":true}]})"});
    // Frame 12 is 400 ms into the narration. The stop holds it there, so 50 ticks later it has not
    // run out.
    tick(11);
    root->stop();
    tick(50);
    EXPECT_THAT(playing(), IsEmpty());
    root->play();
    // A second play must not start a second voice.
    root->play();
    // Frame 26 is 960 ms into the sound, and the next tick reaches its end at 1000.
    tick(14);
    EXPECT_THAT(playing(), ElementsAre("s"));
    tick();
    EXPECT_THAT(playing(), IsEmpty());

    // Frame 50 lies beyond the narration's end at 27. The unload comes last because the root no
    // longer plays after it.
    const std::vector<Callback> endings{[&] { root->gotoAndPlay(50); },
                                        [&] { root->removeFromParent(); }, [&] { _load = {}; }};
    for (const Callback& ending : endings) {
        // Puts the root back after the ending that removed it. A clip plays on off the stage, but
        // its narration does not.
        stage().add(root);
        root->gotoAndPlay(2);
        ASSERT_THAT(playing(), ElementsAre("s"));
        ending();
        tick();
        EXPECT_THAT(playing(), IsEmpty());
    }
}

} // namespace
