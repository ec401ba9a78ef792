#pragma once

#include "examination/common/View.h"

namespace examination {

// The sea behind a level.
class BackGroundView : public View {
public:
    explicit BackGroundView(int level);

    // Fades the picture of another level in.
    void changeBackGround(int level);

    void dispose() override { _alpha_tweener = {}; }

private:
    engine::Clip& addPicture();
    void keepTopPictureOnly();

    int _currentLevelNum;
    services::ScopedTween _alpha_tweener;
};

} // namespace examination
