/*
 * Plays a story in the shelf's overlay, with buttons to stop, continue and leave. The overlay is
 * hidden and set to offer "stop" between stories, so each one opens in the playing state. The
 * background sound is off from start to close.
 */
#include "reward/shelves/StoryToyMain.h"

namespace reward {

StoryToyMain::StoryToyMain()
    : Shelf({.tile = "story_mc",
             .file = "Story",
             .sideFrameSuffix = "1",
             .emptySound = "$nullStorySound",
             .lockedSound = "$haveNoStorySound"}) {}

void StoryToyMain::onStoryToy(engine::ClipPtr root) {
    onInit(std::move(root));
    overlay().hide();
    offerPlay(false);
}

void StoryToyMain::onLoadToyStoryComplete(const engine::ClipPtr& root) {
    overlay().show();
    _overlayClicks += overlay().child("stop_btn").onClick([this] { onStoryStopClickEvent(); });
    _overlayClicks += overlay().child("play_btn").onClick([this] { onStoryPlayClickEvent(); });
    _overlayClicks += overlay().child("back_btn").onClick([this] {
        acknowledge();
        onDeleStory();
    });
    // A story that reaches its end leaves by the same path as the back button.
    _story.start(*root, [this] { onDeleStory(); });
    services::accessor().get_fun_mainBgSoundHandler(false);
}

void StoryToyMain::closeItem() {
    _story.cancel();
    // The buttons belong to the overlay and outlast the story, so handlers left here would add up
    // with the next one's.
    _overlayClicks = {};
    offerPlay(false);
    overlay().hide();
    services::accessor().get_fun_mainBgSoundHandler(true);
}

void StoryToyMain::onStoryStopClickEvent() {
    acknowledge();
    _story.pause();
    offerPlay(true);
}

void StoryToyMain::onStoryPlayClickEvent() {
    acknowledge();
    _story.resume();
    offerPlay(false);
}

void StoryToyMain::offerPlay(bool stopped) {
    // Exactly one of the two buttons is visible at a time.
    overlay().child("play_btn").setVisible(stopped);
    overlay().child("stop_btn").setVisible(!stopped);
}

} // namespace reward
