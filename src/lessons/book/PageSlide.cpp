/*
 * Puts still pictures of two pages side by side in one container and moves that container across
 * the masked layer. The curve is a member, so the object has to live until the slide ends.
 */
#include "lessons/book/PageSlide.h"

#include "services/Services.h"

namespace lessons {

using namespace services;

namespace {

constexpr engine::Rect pageArea{0, 0, 1024, 768};
constexpr double slideSeconds = 0.5;

engine::NodePtr pictureOf(const engine::Node& page, double x) {
    auto picture =
        engine::Bitmap::create(engine::snapshot(page, pageArea, engine::Color{0x999999}));
    picture->setX(x);
    return picture;
}

} // namespace

PageSlide::PageSlide(const engine::Node& from, const engine::Node& to, bool forward,
                     engine::Callback onEnd)
    : _layer(accessor().get_mc_theUnderlyingContainer().shared()),
      _mask(drawSquare(pageArea.width, pageArea.height)) {
    mainClass().root().add(_mask);
    _layer->setMask(_mask);

    // Forward, the new picture waits at x 1024 and the container moves to -1024, which brings it
    // to 0; backward, both signs swap.
    const double offset = forward ? pageArea.width : -pageArea.width;
    _pictures->add(pictureOf(from, 0));
    _pictures->add(pictureOf(to, offset));
    _layer->asContainer()->add(_pictures);
    _parabolicCurve.CurveMove(*_pictures, 0, -offset, slideSeconds, std::move(onEnd));
}

PageSlide::~PageSlide() {
    _pictures->removeFromParent();
    _layer->setMask(nullptr);
    _mask->removeFromParent();
}

} // namespace lessons
