/*
 * Turns the two screen layers into lines of text, so that two moments can be compared as lists.
 * The walk puts a parent before its children, and hidden nodes are listed as well.
 */
#include "support/ScreenLook.h"

#include "services/Services.h"

#include <fmt/core.h>

namespace support {

namespace {

void describe(const engine::Node& node, std::vector<std::string>& look) {
    const auto* clip = dynamic_cast<const engine::Clip*>(&node);
    // A node that is no clip gets frame 0. Rounding hides tiny differences: x of 10.001 and 10.004
    // both read 10.00.
    look.push_back(fmt::format("{} {} {:.2f},{:.2f} {:.3f}x{:.3f} {:.2f} {:.3f} {}", node.name(),
                               clip ? clip->frame() : 0, node.x(), node.y(), node.scaleX(),
                               node.scaleY(), node.rotation(), node.alpha(), node.visible()));
    if (const engine::Container* container = node.asContainer()) {
        for (const engine::NodePtr& child : container->children()) {
            describe(*child, look);
        }
    }
}

} // namespace

std::vector<std::string> screenLook() {
    std::vector<std::string> look;
    describe(services::accessor().get_mc_theUnderlyingContainer(), look);
    describe(services::accessor().get_mc_inTheMiddleContainer(), look);
    return look;
}

} // namespace support
