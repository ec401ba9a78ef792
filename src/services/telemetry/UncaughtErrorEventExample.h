#pragma once

#include "services/telemetry/Outbox.h"

namespace services {

class IMainClass;

struct ReportSettings {
    std::string XML_URL_DATA; // the report endpoint; no report is sent without one
    std::string emailStr;     // the recipient of the reports
};

// A notification of failure that is thrown because nobody listens for it.
struct ErrorEvent {
    std::string kind;
    std::string message;
};

// The crash reporter: one post for each error that no handler caught.
class UncaughtErrorEventExample {
public:
    UncaughtErrorEventExample(const IMainClass& mainClass, ReportSettings settings);
    UncaughtErrorEventExample(const UncaughtErrorEventExample&) = delete;
    UncaughtErrorEventExample& operator=(const UncaughtErrorEventExample&) = delete;

private:
    void report();

    const IMainClass& _mainClass;
    ReportSettings _settings;
    Outbox _outbox;
    engine::Connection _listener;
};

} // namespace services
