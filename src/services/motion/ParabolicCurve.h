#pragma once

#include "engine/core/Tween.h"
#include "engine/display/Node.h"
#include "services/shell/Lifetime.h"
#include "services/shell/PauseScope.h"

#include <vector>

namespace services {

// Eased slides of one property each, which pause and resume together. A slide joins the pause
// scope current when it starts.
class ParabolicCurve {
public:
    // Slides x. `onDone` replaces the callback of all such slides.
    void CurveMove(engine::Node& node, double from = 0, double to = 0, double seconds = 2,
                   engine::Callback onDone = {});
    // `onDone` replaces the callback of all such slides, and comes after every `count` finishes.
    void CommonMove(engine::Node& node, engine::Property property = engine::Property::X,
                    double from = 0, double to = 0, double seconds = 2,
                    engine::Callback onDone = {}, unsigned count = 1);

    // These reach the listed slides. The list is emptied after each callback, so a slide that a
    // callback starts is out of their reach.
    void stopTween();
    void startTween();
    // Empties the list. A running slide still runs to its end.
    void cleanArr();
    // Ends every slide where it stands, listed or not, without a callback.
    void cancel();

    // Later slides join `scope` (none for null) whatever scope is current.
    void pinScope(PauseScope* scope) { _scope.pin(scope); }

private:
    struct Slide {
        engine::Tween tween;
        bool listed = true;
        bool stopped = false;
    };

    void slide(engine::Node& node, engine::Property property, double from, double to,
               double seconds, engine::Callback onFinish);
    void callBack(const engine::Callback& callback);

    engine::Callback _commonDone;
    engine::Callback _curveDone;
    unsigned _finished = 0;
    unsigned _awaited = 0;
    std::vector<Slide> _slides;
    Lifetime _lifetime;
    PauseScope::Link _scope;
};

} // namespace services
