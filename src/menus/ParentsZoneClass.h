#pragma once

#include "services/keys/KeysListData.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"

namespace menus {

// The parents' zone: the music switch, the course introductions, about and more.
class ParentsZoneClass : public services::IPausableScene {
public:
    // `returnFun` gets the zone's remove function when it is closed.
    void loadParentsZone(std::function<void(engine::Callback)> returnFun);

    void stopFun() override { _clicks = {}; }
    void continueFun() override;
    void leaveFun() override;

private:
    enum class Tab { Enactment, Introduction, About, More };

    void startParentsZone(const engine::ClipPtr& root, engine::Callback unload);
    void initParentsZoneBtn();
    void chooseTab(Tab tab);
    // What can be pressed on the tab that is shown, in the order of its focus list.
    std::vector<services::KeyData> controls();
    void listenForClicks();

    void bgSoundDown();
    void introducePrev();
    void introduceNext();
    // Moves the focus from a page button that has just hidden to the one that shows.
    void passFocus(const char* hidden, const char* shown);
    void CloseHandler();

    std::function<void(engine::Callback)> _returnFun;
    services::LoadSwf _loadSwf;
    engine::ClipPtr _root; // while the zone is shown
    engine::Callback _unloadZoneFun;
    Tab _tab = Tab::Enactment;
    engine::Connections _clicks;
};

} // namespace menus
