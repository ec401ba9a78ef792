#pragma once

#include "lessons/CourseWord.h"

namespace lessons {

// The screen that comes down over the board and shows one term.
class TermPanel {
public:
    explicit TermPanel(engine::Clip& lesson);

    engine::Clip& horn() const { return _panel.clip("horn_mc"); }
    engine::Node& closeButton() const { return _panel.child("close_btn"); }
    engine::Node& previousButton() const { return _panel.child("prev_btn"); }
    engine::Node& nextButton() const { return _panel.child("next_btn"); }

    unsigned term() const { return _term; }
    // With buttons, only those that lead somewhere are shown.
    void showTerm(CourseWord word, unsigned term, bool buttons);
    // Has the character's terms drawn ahead, as they show once the panel is down.
    void paintAhead(CourseWord word) const;

    void slideIn(engine::Callback onEnd);
    void slideOut(engine::Callback onEnd);
    // Drops a slide for good, and parks the panel above the stage.
    void cancel();

private:
    engine::Clip& _panel;
    services::ParabolicCurve _parabolicCurve;
    unsigned _term = 0;
};

} // namespace lessons
