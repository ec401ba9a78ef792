#pragma once

#include "reward/room/Actions.h"
#include "services/motion/PlayThrough.h"

namespace reward {

// Plays the mascot's file: one action at a time, and the idle of its form between them.
class Mascot {
public:
    explicit Mascot(engine::ClipPtr root);

    Form form() const { return _form; }
    // Cuts off what is running, takes that form and plays `label`. `onEnd` comes only if the
    // action reaches its end.
    void onAddBoyAction(Form form, std::string_view label, engine::Callback onEnd = {});

private:
    engine::Clip& animation() const { return _root->clip("mc"); }
    void start(std::string_view label);

    engine::ClipPtr _root;
    Form _form = Form::Normal;
    services::PlayThrough _action;
};

} // namespace reward
