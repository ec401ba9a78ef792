#include "games/course1/Band.h"

#include "engine/display/Bitmap.h"

namespace games::course1 {

namespace {

constexpr int stageWidth = 1024;
constexpr int bandWidth = 2 * stageWidth;

} // namespace

Band::Band(const engine::Node& art, engine::Clip& lead, engine::Clip& follower, int speed)
    : _lead(lead), _follower(follower), _speed(speed) {
    const engine::Rect area = art.localBounds();
    const engine::Image image = engine::snapshot(art, area);
    for (engine::Clip* holder : {&lead, &follower}) {
        const auto copy = engine::Bitmap::create(image);
        copy->setPosition({area.x, area.y});
        holder->add(copy);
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
