/*
 * Runs a window's life as two tweens of its panel. The constructor starts the growth, whose end
 * enables the children and calls opened(). A touch bound by closeOn() calls closing(), shrinks the
 * panel and sends the event at the end.
 */
#include "examination/windows/PopWindow.h"

namespace examination {

namespace {

constexpr double tweenTimeForIn = 0.5;
constexpr double tweenTimeForOut = 0.3;

} // namespace

PopWindow::PopWindow(std::string name, std::string_view skinSymbol)
    : View(std::move(name)), _skin(addSkin(skinSymbol)) {
    // opened() waits for the tween's end, since a derived override cannot be reached from this
    // constructor.
    scale(0.1, 1, tweenTimeForIn, engine::Ease::BackOut, [this] { onFinishedIn(); });
}

void PopWindow::onFinishedIn() {
    _skin.setChildrenTouchable(true);
    _skin.setTouchable(false);
    opened();
}

void PopWindow::dispose() {
    _listeners = {};
    _scaling = {};
}

void PopWindow::closeOn(std::string_view child, const char* event) {
    onTouchOf(child, [this, event] { shrinkAway([this, event] { send(event); }); });
}

void PopWindow::onTouchOf(std::string_view child, engine::Callback action) {
    onTouch(_skin.child(child), std::move(action));
}

void PopWindow::shrinkAway(engine::Callback onClosed) {
    closing();
    // Replaces any tween still held in _scaling; the touch lock set by scale() also keeps a second
    // closing touch out.
    scale(1, 0.2, tweenTimeForOut, engine::Ease::BackIn, std::move(onClosed));
}

void PopWindow::scale(double from, double to, double seconds, engine::Ease ease,
                      engine::Callback onDone) {
    // While the panel moves the skin swallows every touch, so that none reaches the screen below.
    _skin.setChildrenTouchable(false);
    _skin.setTouchable(true);
    engine::Node& panel = _skin.child("content_sp");
    panel.setScale(from);
    _scaling = services::animate(panel, {.seconds = seconds,
                                         .ease = ease,
                                         .scaleX = to,
                                         .scaleY = to,
                                         .onDone = std::move(onDone)});
}

} // namespace examination
