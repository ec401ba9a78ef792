/*
 * Shows one level's picture and cross-fades to the next by laying the new one on top.
 */
#include "examination/play/BackGroundView.h"

#include <fmt/core.h>

namespace examination {

BackGroundView::BackGroundView(int level) : View("background"), _currentLevelNum(level) {
    setInputEnabled(false);
    addPicture();
}

void BackGroundView::changeBackGround(int level) {
    // A view built for level 1 and asked for level 1 stops here, without a fade.
    if (std::exchange(_currentLevelNum, level) == level) {
        return;
    }
    // An earlier fade may still be running, so its lower picture goes first.
    keepTopPictureOnly();
    engine::Clip& picture = addPicture();
    picture.setAlpha(0.5);
    _alpha_tweener = services::animate(
        picture, {.seconds = 1, .ease = engine::Ease::Linear, .alpha = 1, .onDone = [this] {
                      keepTopPictureOnly();
                  }});
}

engine::Clip& BackGroundView::addPicture() {
    return addSkin(fmt::format("$_gameBack{}_examinationModule", _currentLevelNum));
}

void BackGroundView::keepTopPictureOnly() {
    while (children().size() > 1) {
        remove(*children().front());
    }
    children().front()->setAlpha(1);
}

} // namespace examination
