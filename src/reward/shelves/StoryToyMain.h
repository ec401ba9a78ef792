#pragma once

#include "reward/shelves/Shelf.h"

namespace reward {

// The story shelf. A story plays in an overlay with its own buttons, while the main music rests.
class StoryToyMain : public Shelf {
public:
    StoryToyMain();

    void onStoryToy(engine::ClipPtr root);

private:
    void startItem(int number, const engine::ClipPtr& root) override;
    // The pause scope holds the story, and leaves one that the child stopped stopped.
    void pauseItem() override {}
    void resumeItem() override {}
    void closeItem() override;

    void onStoryStopClickEvent();
    void onStoryPlayClickEvent();
    void offerPlay(bool stopped);

    services::PlayThrough _story;
    engine::Connections _overlayClicks;
};

} // namespace reward
