#pragma once

#include "engine/storage/Value.h"
#include "services/telemetry/Outbox.h"

namespace services {

// Posts a session and its events to the analytics address, each as one JSON object. Without a
// session it sends nothing.
class AnalyticsClient {
public:
    using Parameters = std::map<std::string, std::string>;

    explicit AnalyticsClient(std::string url) : _url(std::move(url)) {}

    static bool isSupported();
    void setIosApiKey(std::string key) { _iosKey = std::move(key); }
    // Needs an address, and the key of the device's own system.
    void startSession();

    void logEvent(const std::string& name, const Parameters& parameters);
    void startTimedEvent(const std::string& name);
    void endTimedEvent(const std::string& name);

private:
    void send(const char* type, engine::Value::Map fields = {});

    std::string _url;
    std::string _iosKey;
    std::string _session;
    Outbox _outbox;
};

} // namespace services
