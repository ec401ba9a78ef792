#pragma once

#include "engine/display/Clip.h"

namespace services {

// The loading indicator on the middle layer. There is never more than one.
class LoadingShow {
public:
    void startLoading();
    // The indicator looks the same at any progress.
    void LoadingProgress(unsigned /*percent*/) {}
    void removeLoading();
    bool shown() const { return _indicator != nullptr; }
    // From startLoading to removeLoading, whether or not the indicator could be shown.
    bool loading() const { return _loading; }

private:
    engine::ClipPtr _indicator;
    bool _loading = false;
};

} // namespace services
