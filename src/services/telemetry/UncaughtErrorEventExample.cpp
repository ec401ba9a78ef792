/*
 * Posts a text report for each uncaught error. The listener has to run while the exception is
 * still being handled, because the description comes from rethrowing it. That text is escaped,
 * joined with the recipient, course, module and first opening time, and handed to the outbox.
 */
#include "services/telemetry/UncaughtErrorEventExample.h"

#include "engine/core/Errors.h"
#include "engine/host/Host.h"
#include "services/progress/DataHandler.h"
#include "services/shell/IMainClass.h"

#include <fmt/core.h>

#include <system_error>

namespace services {

namespace {

constexpr const char* softwareName = "Glyphora";

// Describes the exception that is being handled.
std::string describeError() {
    const auto describe = [](int id, const std::exception& error) {
        return fmt::format("error:{}_>>>_{}", id, error.what());
    };
    try {
        // Rethrows the current exception so that the catch clauses can sort it by type. With none
        // being handled, this would terminate the program.
        throw;
    } catch (const std::system_error& error) {
        // system_error derives from std::exception, so it is caught first, or its code would be
        // lost.
        return describe(error.code().value(), error);
    } catch (const std::exception& error) {
        return describe(0, error);
    } catch (const ErrorEvent& event) {
        return fmt::format("errorEvent:[{} {}]", event.kind, event.message);
    } catch (...) {
        return "kwfErrorEvent其他错误";
    }
}

// The form in which the report server expects the information text.
std::string escaped(std::string_view information) {
    static const std::map<char, std::string> replacements{
        {'>', "---myGreaterThan---"}, {':', "---mySemicolon---"},
        {'&', "---myCutting---"},     {'!', "---myExclamationPoint---"},
        {'<', "---myLessThan---"},    {'/', "---mySlash---"},
        {'.', "---myDot---"}};
    std::string text;
    // Goes byte by byte. The replaced characters are ASCII, so UTF-8 text of several bytes passes
    // unchanged, while "a.b" becomes "a---myDot---b".
    for (const char character : information) {
        const auto replacement = replacements.find(character);
        text += replacement == replacements.end() ? std::string(1, character) : replacement->second;
    }
    return text;
}

} // namespace

UncaughtErrorEventExample::UncaughtErrorEventExample(const IMainClass& mainClass,
                                                     ReportSettings settings)
    : _mainClass(mainClass), _settings(std::move(settings)) {
    if (!_settings.XML_URL_DATA.empty()) {
        // The handler uses this object. _listener is declared last, so it is destroyed before the
        // members that report() needs.
        _listener = engine::onUncaughtError([this] { report(); });
    }
}

void UncaughtErrorEventExample::report() {
    const std::string information = escaped(describeError() + "KWF" + engine::host().systemName());
    // The separators are added after the escaping, which would otherwise replace the & between the
    // fields.
    std::string body = "email=" + _settings.emailStr + "&information=" + information;
    body += fmt::format("。&labelName=来自_App_{}错误信息反馈，第{}课模块{}安装时间是:{}",
                        softwareName, _mainClass.get_uint_currentCourse(),
                        _mainClass.get_currentStateStr(), progress().get_firstOpenTimer());
    _outbox.post({_settings.XML_URL_DATA, std::move(body)});
}

} // namespace services
