#pragma once

#include "reward/SaveMessageMain.h"
#include "services/Services.h"

namespace reward {

// What a view sends on its root. A toy sends `back` too.
struct RewardEvent {
    static constexpr const char* toys = "ToyRoom_Toys";
    static constexpr const char* stories = "ToyRoom_Story";
    static constexpr const char* back = "return";
};

// Puts up the loading indicator and starts loading one of the reward room's files. The indicator
// is down again when `onComplete` comes, and stays up for a file that cannot be read.
engine::Load loadRewardFile(const std::string& name, engine::LoadHandlers handlers);

// The controller of the toy room or of a shelf, and what those have in common.
class RewardView {
public:
    RewardView() { _toSave.onGetMessage(); }
    virtual ~RewardView() = default;

    // Pause, resume and tear down. Each may come twice in a row.
    virtual void onStopGame() = 0;
    virtual void onPlayGame() = 0;
    virtual void onDeleThis() = 0;

protected:
    // The side frame's label for the reward room, followed by `suffix`.
    static void setSideFrame(std::string_view suffix = {});

    ToyRoomRecord& record() { return _toSave._messageMc; }
    void playClick() { _toSound.onMakeClickSound(services::clickSound); }
    // The answer to most presses: a tip that is being spoken gives way to the click.
    void acknowledge();
    void sayTip(std::string_view sound);
    // While nothing was ever earned, shows the tips panel and says how rewards are won.
    void offerTips(std::string_view sound);

    engine::ClipPtr _mainMc;
    services::SoundMain _toSound;
    SaveMessageMain _toSave;
    engine::Connections _tipsClicks;

private:
    void onTipsClickEvent();
};

} // namespace reward
