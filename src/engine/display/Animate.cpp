/*
 * Turns an animation of a node into a tween whose update sets the node's properties. The changes
 * are worked out at the first update and kept in the callback for the later ones. The tween holds
 * the node only weakly.
 */
#include "engine/display/Animate.h"

#include <cmath>

namespace engine {

namespace {

// One property on its way, along a parabola that is `bulge` off the straight way at its middle.
struct Change {
    Property property;
    double from;
    double to;
    double bulge;

    double at(double progress) const {
        // The added term is 0 at both ends and the whole `bulge` at progress 0.5, as 4 * 0.5 * 0.5
        // is 1.
        return std::lerp(from, to, progress) + 4 * progress * (1 - progress) * bulge;
    }
};

std::vector<Change> changesOf(const Node& node, const Animation& animation) {
    std::vector<Change> changes;
    const auto add = [&](Property property, std::optional<double> goal,
                         std::optional<double> through = {}) {
        if (goal || through) {
            const double from = node.get(property);
            const double to = goal.value_or(from);
            // From 0 to 100 through 80 the bulge is 80 - 50 = 30. With no goal, the property goes
            // out to the point and returns to its start.
            changes.push_back({property, from, to, through ? *through - (from + to) / 2 : 0});
        }
    };
    const std::optional<Point>& through = animation.through;
    add(Property::X, animation.x, through ? std::optional(through->x) : std::nullopt);
    add(Property::Y, animation.y, through ? std::optional(through->y) : std::nullopt);
    add(Property::ScaleX, animation.scaleX);
    add(Property::ScaleY, animation.scaleY);
    add(Property::Rotation, animation.rotation);
    add(Property::Alpha, animation.alpha);
    return changes;
}

} // namespace

Tween animate(Node& node, Animation animation) {
    Tween::Plan plan{animation.seconds, animation.ease, animation.delay};
    // Taken out before the rest is moved into the update; it runs at the end even if the node is
    // gone.
    plan.onDone = std::exchange(animation.onDone, {});
    plan.onUpdate = [weak = node.weak_from_this(), animation = std::move(animation),
                     changes = std::vector<Change>()](double progress) mutable {
        const NodePtr target = weak.lock();
        if (!target) {
            return;
        }
        // The first update comes after the delay, so the start values are read then.
        if (changes.empty()) {
            changes = changesOf(*target, animation);
        }
        for (const Change& change : changes) {
            target->set(change.property, change.at(progress));
        }
    };
    return Tween(std::move(plan));
}

} // namespace engine
