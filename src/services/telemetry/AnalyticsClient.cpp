/*
 * Turns sessions, events and timed events into JSON posts for the outbox. The session id doubles
 * as the switch: until startSession has set it, send drops everything without an error.
 */
#include "services/telemetry/AnalyticsClient.h"

#include "engine/host/Host.h"
#include "engine/storage/ValueJson.h"

#include <fmt/core.h>

namespace services {

namespace {

bool runsOn(std::string_view system) {
    // Matches a prefix, so a name with a version after it also passes.
    return engine::host().systemName().starts_with(system);
}

} // namespace

bool AnalyticsClient::isSupported() {
    return runsOn("iOS") || runsOn("Android");
}

void AnalyticsClient::startSession() {
    if (runsOn("iOS") && !_iosKey.empty() && !_url.empty()) {
        // It tells one run from another, and says nothing about the device or the child.
        _session = fmt::format("{:012x}", static_cast<std::uint64_t>(engine::random() * 0x1p48));
        // The id has to be set by now, or send would drop this post too.
        send("session");
    }
}

void AnalyticsClient::logEvent(const std::string& name, const Parameters& parameters) {
    send("event", {{"name", name},
                   {"parameters", engine::Value::Map(parameters.begin(), parameters.end())}});
}

void AnalyticsClient::startTimedEvent(const std::string& name) {
    send("timedEventStart", {{"name", name}});
}

void AnalyticsClient::endTimedEvent(const std::string& name) {
    send("timedEventEnd", {{"name", name}});
}

void AnalyticsClient::send(const char* type, engine::Value::Map fields) {
    if (!_session.empty()) {
        // The common fields join the caller's own, so a timed event is posted with name, type,
        // key, session and time.
        fields.insert({{"type", type},
                       {"key", _iosKey},
                       {"session", _session},
                       {"time", engine::host().now()}});
        _outbox.post({_url, engine::toJson(std::move(fields)), "application/json"});
    }
}

} // namespace services
