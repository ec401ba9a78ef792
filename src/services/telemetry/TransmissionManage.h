/*
 * Gives the whole app one shared analytics client, to which events pass straight through. The
 * client drops them silently until initAnalytics has opened a session, so that call has to come
 * first.
 */
#pragma once

#include "services/shell/Singleton.h"
#include "services/telemetry/AnalyticsClient.h"

namespace services {

struct AnalyticsSettings {
    std::string url;
    std::string iosKey;
};

// The app's one door to usage analytics. No call reports a failure.
class TransmissionManage : public Singleton<TransmissionManage> {
public:
    explicit TransmissionManage(AnalyticsSettings settings);

    void initAnalytics();
    void LogSendEvent(const std::string& name, const AnalyticsClient::Parameters& parameters = {}) {
        _client.logEvent(name, parameters);
    }
    void StartTimedEvent(const std::string& name) { _client.startTimedEvent(name); }
    void StopTimedEvent(const std::string& name) { _client.endTimedEvent(name); }

private:
    // Held here until initAnalytics passes it to the client.
    std::string _iosKey;
    AnalyticsClient _client;
};

} // namespace services
