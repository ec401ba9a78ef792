#pragma once

#include "reward/RewardView.h"

namespace reward {

// The way into the reward room and out of it, and the switch between its three views.
class RewardModule : public services::IRewardModule {
public:
    void initGuideScene() override;
    void leaveFun() override;

private:
    enum class Place { Room, Toys, Stories };

    struct View {
        Place place = Place::Room;
        engine::Load file;
        engine::ContainerPtr mask;
        std::unique_ptr<RewardView> controller;
        engine::Connections requests;
    };

    void listenToMainClass();
    // Stop, continue or quit, by the name of the event.
    void SoftwareStateEvent(std::string_view event);
    void announceRewards();
    void onToyRoom_Toys() { goTo(Place::Toys); }
    void onToyRoom_Stroy() { goTo(Place::Stories); }
    void goTo(Place place);
    void load(Place place, engine::LoadHandlers handlers = {});
    void arrive(const engine::ClipPtr& root);
    // The first arrival after entry takes the still picture of the course menu away.
    void initComHandler() { services::accessor().get_fun_removePrev(); }
    void startController(const engine::ClipPtr& root);
    void onLoadToyRoomCompleteEvent(const engine::ClipPtr& root);
    void onLoadToysCompleteEvent(const engine::ClipPtr& root);
    void onLoadStoryCompleteEvent(const engine::ClipPtr& root);
    void onReturnBackEvent();
    // The controller that pause and resume reach, if there is one.
    RewardView* active() const;
    void stopFun();
    void continueFun();
    void quitFun();
    void removeFun() { onClearAll(); }
    // Drops the view that is shown.
    void onClearAll();

    View _shown;
    View _next; // its file is set while it loads
    SaveMessageMain _toSave;
    engine::Connections _moduleEvents;
};

} // namespace reward
