#pragma once

#include "services/telemetry/TransmissionManage.h"
#include "services/telemetry/UncaughtErrorEventExample.h"

namespace app {

// Where reports and analytics go. With no address set, nothing leaves the device.
struct Settings {
    services::ReportSettings report;
    services::AnalyticsSettings analytics;

    // Reads GLYPHORA_REPORT_URL, GLYPHORA_REPORT_EMAIL, GLYPHORA_ANALYTICS_URL and
    // GLYPHORA_ANALYTICS_KEY. An address that is not http or https is reported and not used. A
    // report address without a path gets "/sendmail.aspx".
    static Settings fromEnvironment();
};

} // namespace app
