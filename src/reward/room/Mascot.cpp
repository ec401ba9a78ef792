/*
 * Runs one labelled action of the mascot's file at a time and falls back to the current form's
 * idle.
 */
#include "reward/room/Mascot.h"

#include "services/shell/Lifetime.h"

namespace reward {

Mascot::Mascot(engine::ClipPtr root) : _root(std::move(root)) {
    _root->gotoAndStop(repertoire(_form).idle);
}

void Mascot::onAddBoyAction(Form form, std::string_view label, engine::Callback onEnd) {
    _form = form;
    start(label);
    _action.start(animation(), [this, onEnd = std::move(onEnd)] {
        // Idle starts before the callback, so it cannot cut off an action begun there.
        start(repertoire(_form).idle);
        services::callIfSet(onEnd);
    });
}

void Mascot::start(std::string_view label) {
    animation().stop();
    _root->gotoAndStop(label);
    animation().gotoAndPlay(2);
}

} // namespace reward
