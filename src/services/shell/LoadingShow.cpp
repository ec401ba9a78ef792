#include "services/shell/LoadingShow.h"

#include "services/shell/GetMainClassObject.h"
#include "services/shell/LoadMovieClip.h"

namespace services {

void LoadingShow::startLoading() {
    removeLoading();
    _loading = true;
    // Without its clip the scene still comes; only the indicator is not seen.
    _indicator =
        LoadMovieClip::loadIfReadable(&accessor().get_mc_inTheMiddleContainer(), "$_loading_MC");
    if (_indicator) {
        _indicator->setName("loading_mc");
    }
}

void LoadingShow::removeLoading() {
    _loading = false;
    if (const auto indicator = std::exchange(_indicator, {})) {
        indicator->removeFromParent();
    }
}

} // namespace services
