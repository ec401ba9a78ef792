/*
 * Builds the app's display tree, with the side frame at the bottom and the four layers above it,
 * and replaces the underlying layer between scenes.
 */
#include "app/Layers.h"

#include "engine/Engine.h"
#include "services/filters/drawSquare.h"
#include "services/shell/LoadMovieClip.h"
#include "services/shell/ModuleEvent.h"

namespace app {

namespace {

constexpr engine::Rect designStage{0, 0, 1024, 768};
// Reaches 170 beyond the design stage on both sides: 170 + 1024 + 170 = 1364.
constexpr engine::Rect widestView{-170, 0, 1364, 768};

} // namespace

void Layers::putOn(engine::Container& stage) {
    stage.add(_root);
    renewUnderlying();

    // A damaged install goes on without the decoration.
    _sideFrame = services::LoadMovieClip::loadIfReadable(nullptr, "$_sideFrameMc");
    if (_sideFrame) {
        _sideFrame->setName("sideFrame");
        _sideFrame->setInputEnabled(false);
        gotoSideFrame(services::plainSideFrame);
        // Index 0 puts it beneath the layers, which were added before it.
        _root->insert(_sideFrame, 0);
    }

    const auto mask = services::drawSquare(widestView.width, widestView.height);
    mask->setPosition(widestView.origin());
    _root->add(mask);
    _root->setMask(mask);
}

engine::NodePtr Layers::stillPicture() const {
    auto picture = engine::Bitmap::create(
        engine::snapshot(*_underlying, designStage, engine::Color{0xFFFFFF}));
    picture->setName("stillPicture");
    return picture;
}

void Layers::renewUnderlying() {
    _underlying->removeFromParent();
    _underlying = engine::Container::create(_underlying->name());
    _root->add(_underlying);
    for (const auto& layer : {_middle, _top, _prompt}) {
        // Raising them in this order keeps middle, top and prompt stacked above the new layer. On
        // the first call they have no parent yet and are added instead.
        if (layer->parent()) {
            layer->raise();
        } else {
            _root->add(layer);
        }
    }
}

} // namespace app
