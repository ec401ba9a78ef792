/*
 * Keeps two moles moving over seven holes. While the game runs, `_outNum` holds the two taken
 * holes and `_outArr` the other five; `stop` gives both back. Each mole has its own watch, whose
 * end sends it down and out of a newly drawn hole, so the game keeps itself going.
 */
#include "reward/toys/Toy5Main.h"

#include "services/random/ArrRandomMain.h"

namespace reward {

namespace {

constexpr int holeCount = 7;
constexpr int firstHitFrame = 80;

} // namespace

Toy5Main::Toy5Main(engine::ClipPtr scene) : Toy(std::move(scene)) {
    onAddEvent();
}

void Toy5Main::onStopGame() {
    clip("red_mc").gotoAndStop(1);
}

void Toy5Main::addPlayListeners() {
    onTap(clip("start_btn"), [this] { clip("red_mc").visible() ? start() : stop(); });
    onTapEach("click_mc", holeCount, [this](int hole) { tickle(hole); });
}

void Toy5Main::start() {
    clip("red_mc").gotoAndStop(1);
    clip("red_mc").hide();
    services::ArrRandomMain::onRandomNum(_outArr);
    for (int mole = 0; mole < moleCount; ++mole) {
        comeOut(mole);
    }
}

void Toy5Main::stop() {
    clip("red_mc").play();
    clip("red_mc").show();
    for (int mole = 0; mole < moleCount; ++mole) {
        goDown(mole);
    }
}

void Toy5Main::tickle(int hole) {
    const int frame = clip("click_mc", hole).frame();
    // Frame 1 is an empty hole, and from frame 80 on the mole has already been hit.
    if (frame == 1 || frame >= firstHitFrame) {
        return;
    }
    // A hole in play that is not the first mole's must be the second's. The new watch replaces the
    // "out" one.
    play(_outNum.front() == hole ? 0 : 1, "bit");
}

void Toy5Main::comeOut(int mole) {
    _outNum.at(mole) = _outArr.back();
    _outArr.pop_back();
    play(mole, "out");
}

void Toy5Main::goDown(int mole) {
    watch(mole).cancel();
    clip("click_mc", _outNum.at(mole)).gotoAndStop(1);
    _outArr.push_back(_outNum.at(mole));
}

void Toy5Main::play(int mole, const std::string& label) {
    engine::Clip& hole = clip("click_mc", _outNum.at(mole));
    hole.gotoAndStop(label);
    watch(mole).playToLabel(hole, label + "Stop", [this, mole] {
        goDown(mole);
        services::ArrRandomMain::onRandomNum(_outArr);
        comeOut(mole);
    });
}

} // namespace reward
