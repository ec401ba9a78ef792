#pragma once

#include "reward/RewardView.h"
#include "reward/room/ActionPanel.h"
#include "reward/room/Mascot.h"

namespace reward {

// The toy room: the mascot with its two panels of actions, and the doors to the shelves.
class PlaceToyMain : public RewardView {
public:
    PlaceToyMain() { setSideFrame(); }

    void onPlaceToy(engine::ClipPtr root);
    void onStopGame() override;
    void onPlayGame() override;
    void onDeleThis() override;

private:
    using Flag = ToyRoomRecord::Flag;

    void showMarks();
    void showNewReward();
    void closeNewReward();
    void onLoaderSuperManCompleteEvent(const engine::ClipPtr& root);

    // Binds the room's controls, as one set.
    void onAddEvent();
    void onGetBoyActionEvent(Form form);
    void transform(Form form);
    void slideIn(Form form, engine::Callback onDone = {});
    void onActionClickEvent(Action action);
    void onBodyClickEvent(std::size_t spot);
    void onGetToysEvent() { openShelf(Flag::newToy, RewardEvent::toys); }
    void onGetStoryEvent() { openShelf(Flag::newStory, RewardEvent::stories); }
    void openShelf(Flag mark, const char* event);
    void onBackClickEvent();

    void clearFlag(Flag flag);
    ActionPanel& panel(Form form) { return _panels.at(static_cast<std::size_t>(form)); }
    engine::Node& bodySpot(std::size_t spot) const;

    std::vector<ActionPanel> _panels; // in the order of Form
    engine::Load _player_loader;
    std::optional<Mascot> _mascot; // from its file's arrival until the room is torn down
    services::ScopedTween _slide;
    engine::Connections _controls;
    engine::Connections _newRewardClicks;
    engine::Connection _backClick;
};

} // namespace reward
