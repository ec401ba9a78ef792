/*
 * Reads the report and analytics settings from the environment, dropping addresses of the wrong
 * kind.
 */
#include "app/Settings.h"

#include "engine/core/Errors.h"

#include <cstdlib>

namespace app {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one look the same to the callers.
    return value ? value : "";
}

std::string address(const char* name) {
    std::string url = variable(name);
    if (url.empty() || url.starts_with("http://") || url.starts_with("https://")) {
        return url;
    }
    // The address may hold a password, so it is not printed.
    engine::reportFault(std::string(name) + " is ignored: it is not an http or https address");
    return {};
}

std::string withReportPath(std::string url) {
    if (url.empty()) {
        return url;
    }
    // Searches past the scheme's two slashes. With no slash after the host, find gives npos and
    // the whole text is kept; a lone slash at the end is cut off first, so it is not doubled.
    const std::size_t path = url.find('/', url.find("//") + 2);
    return path < url.size() - 1 ? url : url.substr(0, path) + "/sendmail.aspx";
}

} // namespace

Settings Settings::fromEnvironment() {
    return {.report = {withReportPath(address("GLYPHORA_REPORT_URL")),
                       variable("GLYPHORA_REPORT_EMAIL")},
            .analytics = {address("GLYPHORA_ANALYTICS_URL"), variable("GLYPHORA_ANALYTICS_KEY")}};
}

} // namespace app
