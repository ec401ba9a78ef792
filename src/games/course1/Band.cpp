#include "games/course1/Band.h"

#include "engine/display/Leaves.h"

#include <stdexcept>

namespace games::course1 {

namespace {

constexpr int stageWidth = 1024;
constexpr int bandWidth = 2 * stageWidth;

// A picture of the band, placed as the band places it.
engine::NodePtr copyOf(const engine::Node& part) {
    const auto* art = dynamic_cast<const engine::Art*>(&part);
    if (!art) {
        throw std::runtime_error(part.path() + " is not a picture, which a band is made of");
    }
    auto copy =
        std::make_shared<engine::Art>(std::make_shared<engine::ArtDefinition>(art->definition()));
    copy->setPosition(part.position());
    copy->setScaleX(part.scaleX());
    copy->setScaleY(part.scaleY());
    copy->setRotation(part.rotation());
    return copy;
}

} // namespace

// Both holders show the band's own pictures. The cache keeps one raster of each, which both copy
// onto whole pixels, so that the band is drawn once, and nothing need be drawn of it on the tick
// that the board opens if it was drawn ahead.
Band::Band(const engine::Container& band, engine::Clip& lead, engine::Clip& follower, int speed)
    : _lead(lead), _follower(follower), _speed(speed) {
    for (engine::Clip* holder : {&lead, &follower}) {
        for (const engine::NodePtr& part : band.children()) {
            holder->add(copyOf(*part));
        }
    }
    place();
}

void Band::step() {
    _scrolled = (_scrolled + _speed) % bandWidth;
    place();
}

// The follower waits at the stage's right edge until the lead's end comes into view.
void Band::place() {
    _lead.setX(-_scrolled);
    _follower.setX(std::min(stageWidth, bandWidth - _scrolled));
    _follower.setVisible(_scrolled >= stageWidth);
}

} // namespace games::course1
