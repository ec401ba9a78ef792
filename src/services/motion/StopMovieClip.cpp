/*
 * Stops clips by walking down the display tree recursively. The object itself is outside the level
 * count: its children are level 1, and clips at level 4 are stopped but not searched.
 */
#include "services/motion/StopMovieClip.h"

#include "engine/display/Clip.h"

namespace services {

namespace {

constexpr int deepestLevel = 4;

void stopChildren(engine::Container& parent, int level) {
    for (const engine::NodePtr& child : parent.children()) {
        if (auto* clip = dynamic_cast<engine::Clip*>(child.get())) {
            clip->stop();
            if (level < deepestLevel) {
                stopChildren(*clip, level + 1);
            }
        }
    }
}

} // namespace

void StopMovieClip::stopMovie(engine::Container& object) {
    if (auto* clip = dynamic_cast<engine::Clip*>(&object)) {
        clip->stop();
    }
    stopChildren(object, 1);
}

} // namespace services
