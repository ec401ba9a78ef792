/*
 * Moves node properties with tweens that are kept in one list. CurveMove() and CommonMove() store
 * their callback and start the tween through slide(), which also ties the list to the pause scope.
 * When a tween finishes, the stored callback runs through callBack(), and cleanArr() then takes
 * the remaining slides off the listed set.
 */
#include "services/motion/ParabolicCurve.h"

#include <cmath>

namespace services {

void ParabolicCurve::CurveMove(engine::Node& node, double from, double to, double seconds,
                               engine::Callback onDone) {
    _curveDone = std::move(onDone);
    slide(node, engine::Property::X, from, to, seconds, [this] {
        if (_curveDone) {
            callBack(_curveDone);
        }
    });
}

void ParabolicCurve::CommonMove(engine::Node& node, engine::Property property, double from,
                                double to, double seconds, engine::Callback onDone,
                                unsigned count) {
    _commonDone = std::move(onDone);
    _awaited = count;
    slide(node, property, from, to, seconds, [this] {
        if (++_finished >= _awaited && _commonDone) {
            // With a count of 3, the first two finishes only raise the counter and the third gets
            // here. The reset comes before the callback, which may start the next round or destroy
            // this object.
            _finished = 0;
            callBack(_commonDone);
        }
    });
}

void ParabolicCurve::slide(engine::Node& node, engine::Property property, double from, double to,
                           double seconds, engine::Callback onFinish) {
    std::erase_if(_slides, [](const Slide& slide) { return !slide.tween; });
    // Puts the node at its start value at once, without waiting for the first update of the tween.
    node.set(property, from);
    const auto move = [moved = node.shared(), property, from, to](double progress) {
        moved->set(property, std::lerp(from, to, progress));
    };
    _slides.push_back({engine::Tween({.seconds = seconds,
                                      .ease = engine::Ease::QuadOut,
                                      .onUpdate = move,
                                      .onDone = std::move(onFinish)})});
    const auto each = [this](void (engine::Tween::*change)()) {
        for (Slide& slide : _slides) {
            // A slide halted by stopTween() is passed over, so the release of the scope does not
            // set it going again.
            if (!slide.stopped) {
                (slide.tween.*change)();
            }
        }
    };
    _scope.join({.hold = [each] { each(&engine::Tween::stop); },
                 .release = [each] { each(&engine::Tween::resume); },
                 .end = [this] { cancel(); }});
}

void ParabolicCurve::callBack(const engine::Callback& callback) {
    const auto alive = _lifetime.watch();
    callIfSet(callback);
    if (!alive.expired()) {
        // Runs after the callback, so slides that the callback started lose their listing too.
        cleanArr();
    }
}

void ParabolicCurve::stopTween() {
    for (Slide& slide : _slides) {
        if (slide.listed) {
            slide.tween.stop();
            slide.stopped = true;
        }
    }
}

void ParabolicCurve::startTween() {
    for (Slide& slide : _slides) {
        if (slide.listed) {
            // While the scope is held, only the flag is cleared; the scope's release then resumes
            // the slide.
            if (!_scope.held()) {
                slide.tween.resume();
            }
            slide.stopped = false;
        }
    }
}

void ParabolicCurve::cleanArr() {
    // A stopped slide is erased here, so a later startTween() cannot bring it back.
    std::erase_if(_slides, [](const Slide& slide) { return slide.stopped || !slide.tween; });
    for (Slide& slide : _slides) {
        slide.listed = false;
    }
}

void ParabolicCurve::cancel() {
    _slides.clear();
    _finished = 0;
}

} // namespace services
