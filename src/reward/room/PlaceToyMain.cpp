/*
 * Runs the toy room from the arrival of its scene to its teardown. Marks, the reward window and
 * tips come up at once, while the mascot's file is still loading; the controls are bound when it
 * arrives, because their handlers use the mascot. A press on a form button unbinds them until the
 * panel or the transformation is finished. Changes to the marks go through the shared record and
 * are saved straight away. The doors to the shelves and the way back are events sent on the root.
 */
#include "reward/room/PlaceToyMain.h"

namespace reward {

namespace {

using Flag = ToyRoomRecord::Flag;

// What the room has for each form, by instance name.
struct FormControls {
    Form form;
    const char* button;
    const char* panel;
    const char* mark;
    Flag flag;
};

// In the order of Form, whose value is used as an index both here and into the panels built from
// this table.
constexpr std::array<FormControls, 2> forms{{
    {Form::Normal, "normal_mc", "normalAction_mc", "newNormal_mc", Flag::newNormal},
    {Form::Super, "super_mc", "superAction_mc", "newSuper_mc", Flag::newSuper},
}};

} // namespace

void PlaceToyMain::onPlaceToy(engine::ClipPtr root) {
    _mainMc = std::move(root);
    for (const FormControls& names : forms) {
        _panels.emplace_back(_mainMc->clip(names.panel), names.form, record().toysArr());
    }
    showMarks();
    showNewReward();
    offerTips("$nullPlaceSound");

    engine::LoadHandlers handlers;
    handlers.onComplete = std::bind_front(&PlaceToyMain::onLoaderSuperManCompleteEvent, this);
    _player_loader = loadRewardFile("ToyRoom_BoyAction", std::move(handlers));
}

void PlaceToyMain::showMarks() {
    _mainMc->child("newStory_mc").setVisible(record().has(Flag::newStory));
    _mainMc->child("newToy_mc").setVisible(record().has(Flag::newToy));
    for (const FormControls& names : forms) {
        _mainMc->child(names.mark).setVisible(record().has(names.flag));
    }
}

void PlaceToyMain::showNewReward() {
    engine::Clip& window = _mainMc->clip("getNew_mc");
    const std::optional<int> course = record().newNum();
    for (const char* picture : {"action_mc", "story_mc", "toy_mc"}) {
        // Frame 1 is a filler for when nothing was announced; the window is hidden then.
        window.clip(picture).gotoAndStop(course.value_or(1));
    }
    // newAll is cleared only when the window is closed, so a child who leaves without closing it
    // meets it again on the next visit.
    window.setVisible(course && record().has(Flag::newAll));
    if (!window.visible()) {
        return;
    }
    sayTip("$newAllSound");
    const Action action = actionOfCourse(*course);
    // The badges were all hidden when the panels were built, so this one is shown afterwards.
    // Course 3, for example, marks action 2 of the Super panel.
    panel(action.form).badge(action.number).show();
    _toSave.onSaveMessage();

    for (const char* control : {"action_mc", "click_btn", "close_btn", "sure_btn"}) {
        _newRewardClicks += window.child(control).onClick([this] { closeNewReward(); });
    }
    _newRewardClicks += window.child("story_mc").onClick([this] {
        closeNewReward();
        onGetStoryEvent();
    });
    _newRewardClicks += window.child("toy_mc").onClick([this] {
        closeNewReward();
        onGetToysEvent();
    });
}

void PlaceToyMain::closeNewReward() {
    acknowledge();
    clearFlag(Flag::newAll);
    _mainMc->child("getNew_mc").hide();
    _newRewardClicks = {};
}

void PlaceToyMain::onLoaderSuperManCompleteEvent(const engine::ClipPtr& root) {
    _mainMc->clip("addMc").add(root);
    // The still figure stands in until the mascot is there; teardown shows it again.
    _mainMc->child("boy_mc").hide();
    _mascot.emplace(root);
    onAddEvent();
    // Kept apart from `_controls`, so the way back still answers during a pause or a
    // transformation.
    _backClick = _mainMc->child("back_btn").onClick([this] { onBackClickEvent(); });
}

void PlaceToyMain::onAddEvent() {
    // Emptied first, so that a resume followed by the end of a slide or transformation does not
    // bind a control twice.
    _controls = {};
    for (const FormControls& names : forms) {
        const Form form = names.form;
        _controls +=
            _mainMc->child(names.button).onClick([this, form] { onGetBoyActionEvent(form); });
        for (int number = 1; number <= panel(form).size(); ++number) {
            const Action action{form, number};
            _controls +=
                panel(form).control(number).onClick([this, action] { onActionClickEvent(action); });
        }
    }
    for (std::size_t spot = 0; spot < repertoire(Form::Normal).reactions.size(); ++spot) {
        _controls += bodySpot(spot).onClick([this, spot] { onBodyClickEvent(spot); });
    }
    _controls += _mainMc->child("toy_mc").onClick([this] {
        acknowledge();
        onGetToysEvent();
    });
    _controls += _mainMc->child("story_mc").onClick([this] {
        acknowledge();
        onGetStoryEvent();
    });
}

void PlaceToyMain::onGetBoyActionEvent(Form form) {
    acknowledge();
    _controls = {};
    _slide = {}; // after a resume the controls answer while a panel is still on its way
    // The other form's panel goes home at once, without a slide, so that the two are not out
    // together.
    panel(form == Form::Super ? Form::Normal : Form::Super).putAway();
    const FormControls& names = forms.at(static_cast<std::size_t>(form));
    _mainMc->child(names.mark).hide();
    clearFlag(names.flag);

    // Each branch must bind the controls again: at once when the panel is put away, when the
    // transformation ends, or when the slide ends.
    if (panel(form).shown()) {
        panel(form).putAway();
        onAddEvent();
    } else if (_mascot->form() != form) {
        transform(form);
        // Passes no callback, because the end of the transformation running beside it binds the
        // controls.
        slideIn(form);
    } else {
        slideIn(form, [this] { onAddEvent(); });
    }
}

void PlaceToyMain::transform(Form form) {
    const Repertoire& target = repertoire(form);
    for (std::size_t index = 0; index < target.spotY.size(); ++index) {
        // spotY leaves out the head, which is spot 0, so index 0 moves spot 1, `bodyAction_mc91`.
        // For Super that goes to 500, for Normal back to 520.
        bodySpot(index + 1).setY(target.spotY[index]);
    }
    _mascot->onAddBoyAction(form, target.transform, [this] { onAddEvent(); });
}

void PlaceToyMain::slideIn(Form form, engine::Callback onDone) {
    _slide = engine::animate(
        panel(form).clip(),
        {.seconds = 1, .ease = engine::Ease::BackOut, .x = 0, .onDone = std::move(onDone)});
}

void PlaceToyMain::onActionClickEvent(Action action) {
    // A locked action only speaks; what the mascot is doing goes on.
    if (!panel(action.form).isOpen(action.number)) {
        sayTip("$haveNoActionSound");
        return;
    }
    acknowledge();
    panel(action.form).badge(action.number).hide();
    _toSave.onSaveMessage();
    const auto index = static_cast<std::size_t>(action.number - 1);
    _mascot->onAddBoyAction(action.form, repertoire(action.form).actions[index]);
}

void PlaceToyMain::onBodyClickEvent(std::size_t spot) {
    acknowledge();
    _mascot->onAddBoyAction(_mascot->form(), repertoire(_mascot->form()).reactions.at(spot));
}

void PlaceToyMain::openShelf(Flag mark, const char* event) {
    // The reward window can be pressed before the mascot has arrived. The press then just closes
    // the window, and the shelf's mark stays for later.
    if (_mascot) {
        clearFlag(mark);
        _mainMc->send(event);
    }
}

void PlaceToyMain::onBackClickEvent() {
    playClick();
    // Torn down before the event goes out, so a listener finds the room already at rest.
    onDeleThis();
    _mainMc->send(RewardEvent::back);
}

void PlaceToyMain::onStopGame() {
    // Unbinds the controls only; a running action or slide carries on to its end.
    _controls = {};
}

void PlaceToyMain::onPlayGame() {
    // Before the mascot is there nothing is bound; its arrival does that.
    if (_mascot) {
        onAddEvent();
    }
}

void PlaceToyMain::onDeleThis() {
    // The mascot holds a clip of the loaded file, so it goes before the load does.
    _mascot.reset();
    _player_loader = {};
    _mainMc->child("boy_mc").show(); // the room stays on screen until the next scene is in
    _slide = {};
    _controls = {};
    _newRewardClicks = {};
    _tipsClicks = {};
    _backClick = {};
}

void PlaceToyMain::clearFlag(Flag flag) {
    record().set(flag, false);
    _toSave.onSaveMessage();
}

engine::Node& PlaceToyMain::bodySpot(std::size_t spot) const {
    return _mainMc->child("bodyAction_mc" + std::to_string(firstBodySpot + spot));
}

} // namespace reward
