#pragma once

#include "services/shell/DrawnAhead.h"
#include "services/shell/Interfaces.h"
#include "services/shell/LoadSwf.h"
#include "services/sound/TemporarySounds.h"

namespace menus {

// The course menu: three courses, the three modules and the way back to the title screen.
class SecondaryUIClass : public services::IPausableScene {
public:
    using Selector = std::function<void(std::string type, engine::Callback removeFun)>;

    void loadSecondaryUI(Selector selector);
    void removeFun();

    // A module choice whose announcement a pause cuts off is dropped.
    void stopFun() override;
    void continueFun() override;
    void leaveFun() override;

private:
    void show(const engine::ClipPtr& root, engine::Callback unload);
    void showNewRewardTip();
    void listenForKeys();
    void listenForClicks();
    void dropChoice();
    engine::Clip& tile(unsigned index) const;

    void startCourse(unsigned index);
    void chooseMain();
    void chooseModule(const std::string& type);
    void SoundPlayCom();
    void paintAhead(const std::string& type);
    void select(std::string type);

    Selector _selector;
    services::LoadSwf _loadSwf;
    engine::ClipPtr _root; // while the menu is shown
    engine::Callback _unload;
    std::optional<std::string> _pendingModule;
    services::DrawnAhead _ahead; // what the pending module shows first
    bool _tipHalted = false;     // by the announcement of the module that is pending
    services::TemporarySounds _announcement{[this] { SoundPlayCom(); }};
    engine::Connections _clicks;
    engine::Connection _keys;
};

} // namespace menus
