/*
 * Drives the board's clips from the chosen character's frame numbers and keeps the stroke order,
 * the replay button and the writing in step. Teaching and replay share one player, and
 * _teachingStrokes tells them apart; endStrokes is the common way back to rest, so cancel and both
 * kinds of playback go through it.
 */
#include "lessons/classroom/ControlPanel.h"

#include <fmt/core.h>

#include <array>

namespace lessons {

ControlPanel::ControlPanel(engine::Clip& lesson)
    : _control(lesson.clip("control_mc")), _blackboard(lesson.child("blackboard_mc")),
      _ink(lesson, _blackboard.stageBounds()) {
    horn().gotoAndStop(1);
    cancel();
    _control.hide();
}

engine::Clip& ControlPanel::termButton(unsigned term) const {
    // Terms count from 0 in code and from 1 in the clip names: term 0 is "speech_1_mc".
    return _control.clip(fmt::format("speech_{}_mc", term + 1));
}

void ControlPanel::show(CourseWord word) {
    for (const char* name : {"spell_mc", "word_mc", "describe_mc"}) {
        _control.clip(name).gotoAndStop(word.frame());
    }
    // The stroke clip lies inside describe_mc, so it is rewound after describe_mc has gone to the
    // character's frame.
    strokeOrder().gotoAndStop(1);
    for (unsigned term = 0; term < CourseWord::termCount; ++term) {
        termButton(term).gotoAndStop(word.termFrame(term));
    }
    showButtons(false);
    _control.show();
}

void ControlPanel::paintAhead(CourseWord word) const {
    for (const char* name : {"spell_mc", "word_mc", "describe_mc"}) {
        _control.clip(name).paintAhead(word.frame());
    }
    for (unsigned term = 0; term < CourseWord::termCount; ++term) {
        termButton(term).paintAhead(word.termFrame(term));
    }
    // The buttons, which show once it is taught.
    const std::array<engine::Node*, 4> buttons{&horn(), &orderButton(), &writeButton(), &eraser()};
    for (engine::Node* button : buttons) {
        if (auto* clip = dynamic_cast<engine::Clip*>(button)) {
            clip->paintAhead(clip->frame());
        }
    }
}

void ControlPanel::showButtons(bool shown) {
    _buttonsShown = shown;
    horn().setVisible(shown);
    orderButton().setVisible(shown);
    writeButton().setVisible(shown);
    eraser().setVisible(shown);
    for (unsigned term = 0; term < CourseWord::termCount; ++term) {
        termButton(term).setVisible(shown);
    }
}

void ControlPanel::playStrokes(engine::Callback onEnd) {
    endStrokes();
    _teachingStrokes = true;
    _strokes.start(strokeOrder(), [this, onEnd = std::move(onEnd)] {
        // The board is back at rest before onEnd runs, so what the callback starts is not undone
        // here.
        endStrokes();
        onEnd();
    });
}

void ControlPanel::replayStrokes() {
    orderButton().hide();
    // While the strokes are being taught the player is left alone, as a restart would put
    // OrderEvent in place of the teaching's callback.
    if (!_teachingStrokes) {
        // The board lies over the strokes. It still takes the finger while it is out of sight.
        _blackboard.setAlpha(0);
        _strokes.start(strokeOrder(), [this] { OrderEvent(); });
    }
}

void ControlPanel::endStrokes() {
    _teachingStrokes = false;
    _blackboard.setAlpha(1);
    _strokes.cancel();
    strokeOrder().gotoAndStop(1);
    // The button returns to what showButtons last set, so it stays hidden if the buttons are.
    orderButton().setVisible(_buttonsShown);
}

void ControlPanel::toggleWriting() {
    setWriting(!_blackboard.visible());
}

void ControlPanel::setWriting(bool on) {
    // Switching either way wipes the ink, so writing does not survive a toggle.
    _ink.clear();
    _blackboard.setVisible(on);
    writeButton().gotoAndStop(on ? 2 : 1);
    _boardPress = {};
    if (on) {
        _boardPress = _blackboard.onPress(
            [this](const engine::PointerEvent& press) { _ink.onmousedown(press.position); });
    }
}

void ControlPanel::cancel() {
    endStrokes();
    setWriting(false);
}

void ControlPanel::pause() {
    _ink.lift();
}

} // namespace lessons
