/*
 * Sets out the parts of a randomly drawn car, and hides each part dropped on its own gap while
 * filling the gap. A visible part is thus one still to be placed, and once there is none the car
 * drives.
 */
#include "reward/toys/Toy15Main.h"

#include <algorithm>

namespace reward {

namespace {

constexpr int carCount = 3;
constexpr int partCount = 6;
constexpr int filledFrame = 2; // of a gap, and of a loose part

} // namespace

Toy15Main::Toy15Main(engine::ClipPtr scene) : DragToy(std::move(scene)) {
    clip("carMc").gotoAndStop(drawNumber(carCount));
    addPieces("carMc/part", partCount);
    for (const Piece& part : pieces()) {
        part.clip->gotoAndStop(filledFrame);
    }
    onAddEvent();
}

void Toy15Main::onDrop(const Piece& piece) {
    engine::Clip& gap = clip("carMc/car_mc/gap", piece.number);
    if (piece.clip->overlaps(gap)) {
        piece.clip->hide();
        gap.gotoAndStop(filledFrame);
    }
    // Holds after a miss as well, since the missed part is itself still visible.
    if (std::ranges::any_of(pieces(), [](const Piece& part) { return part.clip->visible(); })) {
        piece.goHome();
        playClick();
        return;
    }
    // The group is emptied first, so that the tap `drive` adds to it later is the only one left.
    onAddEvent(false);
    clip("carMc/car_mc").hide();
    drive();
}

void Toy15Main::drive() {
    const int car = clip("carMc").frame();
    engine::Clip& finish = clip("carMc/finish_mc");
    finish.gotoAndStop(numbered("car", car));
    watch().playToLabel(finish, numbered("stop", car), [this, &finish] {
        if (!std::exchange(_finished, true)) { // one listener, however often it is replayed
            onTap(finish, [this] { drive(); });
        }
    });
}

} // namespace reward
