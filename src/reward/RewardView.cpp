/*
 * Serves the toy room and the shelves alike: starting a load under the loading indicator,
 * labelling the side frame, and letting speech, clicks and the tips panel take turns. A view sets
 * `_mainMc` before it calls offerTips, which looks up its panel there.
 */
#include "reward/RewardView.h"

namespace reward {

using namespace services;

engine::Load loadRewardFile(const std::string& name, engine::LoadHandlers handlers) {
    accessor().get_fun_loadingShow();
    handlers.onComplete = [arrive = std::move(handlers.onComplete)](const engine::ClipPtr& root) {
        // Taken down before the view's own handler runs, so whatever that handler shows is not
        // under the indicator.
        accessor().get_fun_removeLoading();
        arrive(root);
    };
    return LoadSwfMain::toSwfLoad(scenePath("swfs/rewardModule/" + name), std::move(handlers));
}

void RewardView::setSideFrame(std::string_view suffix) {
    accessor().get_fun_gotoSideFrameHandler(
        std::string(ModuleEvent::CURRENT_REWARD_MODULE).append(suffix));
}

void RewardView::acknowledge() {
    _toSound.onStopTipsSound();
    playClick();
}

void RewardView::sayTip(std::string_view sound) {
    _toSound.onStopTipsSound();
    _toSound.onMakeTipsSound(sound);
}

void RewardView::offerTips(std::string_view sound) {
    engine::Clip& tips = _mainMc->clip("tips_mc");
    // An empty newNum means that no course was ever announced.
    tips.setVisible(!record().newNum());
    if (!tips.visible()) {
        return;
    }
    sayTip(sound);
    for (const char* button : {"click_btn", "close_btn"}) {
        _tipsClicks += tips.child(button).onClick([this] { onTipsClickEvent(); });
    }
}

void RewardView::onTipsClickEvent() {
    acknowledge();
    _mainMc->child("tips_mc").hide();
    _tipsClicks = {};
}

} // namespace reward
