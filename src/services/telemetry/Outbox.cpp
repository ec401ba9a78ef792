/*
 * Removes posts that have ended before counting, so that only those under way use up the limit.
 */
#include "services/telemetry/Outbox.h"

namespace services {

void Outbox::post(const engine::HttpRequest& request) {
    std::erase_if(_underWay, [](const engine::HttpPost& post) { return !post; });
    if (_underWay.size() < mostUnderWay) {
        _underWay.emplace_back(request);
    }
}

} // namespace services
