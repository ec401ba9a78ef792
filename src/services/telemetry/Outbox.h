#pragma once

#include "engine/net/Http.h"

#include <vector>

namespace services {

// Sends posts whose outcome nobody waits for. Nothing is retried or stored.
class Outbox {
public:
    static constexpr std::size_t mostUnderWay = 8;

    // Drops the request while the most are under way.
    void post(const engine::HttpRequest& request);

private:
    std::vector<engine::HttpPost> _underWay;
};

} // namespace services
