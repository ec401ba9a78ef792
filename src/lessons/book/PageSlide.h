#pragma once

#include "engine/display/Container.h"
#include "services/motion/ParabolicCurve.h"

namespace lessons {

// A page turn: still pictures of the old and the new page slide across the underlying layer, which
// is cut to the stage meanwhile. Destroying it takes the pictures and the mask away.
class PageSlide {
public:
    PageSlide(const engine::Node& from, const engine::Node& to, bool forward,
              engine::Callback onEnd);
    PageSlide(const PageSlide&) = delete;
    PageSlide& operator=(const PageSlide&) = delete;
    ~PageSlide();

private:
    engine::NodePtr _layer;
    engine::NodePtr _mask;
    engine::ContainerPtr _pictures = engine::Container::create("pageSlide");
    services::ParabolicCurve _parabolicCurve;
};

} // namespace lessons
