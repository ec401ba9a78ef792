/*
 * Keeps the key until analytics starts, then hands it to the client before the session, which
 * cannot start without it.
 */
#include "services/telemetry/TransmissionManage.h"

namespace services {

TransmissionManage::TransmissionManage(AnalyticsSettings settings)
    : Singleton("qes said: not allow constructor!"), _iosKey(std::move(settings.iosKey)),
      _client(std::move(settings.url)) {}

void TransmissionManage::initAnalytics() {
    if (AnalyticsClient::isSupported()) {
        _client.setIosApiKey(_iosKey);
        _client.startSession();
    }
}

} // namespace services
