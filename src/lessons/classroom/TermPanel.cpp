/*
 * Slides a clip between a parked place above the stage and its open place, and puts it on the
 * frame of one term. The frame and the slide are independent: showTerm sets what is seen and which
 * buttons show, slideIn and slideOut move the clip and report through their callback. Both
 * directions run on one curve, which is what cancel stops.
 */
#include "lessons/classroom/TermPanel.h"

namespace lessons {

namespace {

constexpr double closedY = -660;
constexpr double openY = 0;
constexpr double slideSeconds = 0.5;

} // namespace

TermPanel::TermPanel(engine::Clip& lesson) : _panel(lesson.clip("pic_mc")) {
    _panel.gotoAndStop(1);
    horn().gotoAndStop(1);
    _panel.hide();
}

void TermPanel::showTerm(CourseWord word, unsigned term, bool buttons) {
    _term = term;
    _panel.gotoAndStop(word.termFrame(term));
    horn().setVisible(buttons);
    closeButton().setVisible(buttons);
    previousButton().setVisible(buttons && term > 0);
    nextButton().setVisible(buttons && term + 1 < CourseWord::termCount);
}

void TermPanel::paintAhead(CourseWord word) const {
    // The panel may still be parked, so its own matrix would paint the terms at the wrong place.
    // The translation, applied in the parent's space, makes up the difference: parked at -660, it
    // adds 0 - (-660) = 660.
    const engine::Matrix open = _panel.parent()->stageMatrix() *
                                engine::Matrix::translation({0, openY - _panel.y()}) *
                                _panel.matrix();
    for (unsigned term = 0; term < CourseWord::termCount; ++term) {
        _panel.paintAhead(word.termFrame(term), open);
    }
}

void TermPanel::slideIn(engine::Callback onEnd) {
    _panel.show();
    _parabolicCurve.CommonMove(_panel, engine::Property::Y, closedY, openY, slideSeconds,
                               std::move(onEnd));
}

void TermPanel::slideOut(engine::Callback onEnd) {
    _parabolicCurve.CommonMove(_panel, engine::Property::Y, openY, closedY, slideSeconds,
                               std::move(onEnd));
}

void TermPanel::cancel() {
    _parabolicCurve.cancel();
    _panel.setY(closedY);
}

} // namespace lessons
