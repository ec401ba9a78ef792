#pragma once

#include "lessons/CourseWord.h"
#include "lessons/ink/InkPad.h"

namespace lessons {

// The board of the chosen character: its stroke order, its buttons and the writing on it.
class ControlPanel {
public:
    explicit ControlPanel(engine::Clip& lesson);

    engine::Clip& horn() const { return _control.clip("horn_mc"); }
    engine::Node& orderButton() const { return _control.child("order_mc"); }
    engine::Clip& writeButton() const { return _control.clip("write_mc"); }
    engine::Node& eraser() const { return _control.child("eliminate_btn"); }
    engine::Clip& termButton(unsigned term) const;

    // Shows the character, without the buttons.
    void show(CourseWord word);
    // Has the pictures that showing the character brings drawn ahead.
    void paintAhead(CourseWord word) const;
    void showButtons(bool shown);

    // Plays the stroke order from its start, in place of a replay.
    void playStrokes(engine::Callback onEnd);
    // The same for the child, who may ask by key while it is being taught: that goes on.
    void replayStrokes();

    void toggleWriting();
    void RubberDown() { _ink.clear(); }

    // Ends the stroke order and the writing.
    void cancel();
    void pause();

private:
    engine::Clip& strokeOrder() const { return _control.clip("describe_mc/_mc"); }
    void setWriting(bool on);
    void endStrokes();
    // The replayed stroke order has reached its end.
    void OrderEvent() { endStrokes(); }

    engine::Clip& _control;
    engine::Node& _blackboard;
    InkPad _ink;
    services::PlayThrough _strokes;
    engine::Connection _boardPress;
    bool _buttonsShown = false;
    bool _teachingStrokes = false;
};

} // namespace lessons
