/*
 * Runs the app against loopback servers and checks what it posts: error reports, and analytics
 * events on iOS. A test sets the environment variables first, then starts the app, then causes
 * errors or selections and waits for the requests. Addresses that refuse or never answer show that
 * the network holds up neither a tick nor the exit.
 */
#include "ServicesTest.h"
#include "app/Application.h"
#include "app/Settings.h"
#include "engine/storage/ValueJson.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

using namespace services;
using support::LoopbackServer;
using testing::HasSubstr;

namespace {

class TelemetryTest : public support::ServicesTest {
protected:
    // The environment belongs to the whole process, so variables left set would reach later tests.
    ~TelemetryTest() override {
        for (const char* name : _variables) {
            unsetenv(name);
        }
    }

    // Keeps the pointer `name` for the destructor, so it must outlive the fixture, as a literal
    // does; `setenv` copies the value.
    void set(const char* name, const std::string& value) {
        _variables.push_back(name);
        setenv(name, value.c_str(), 1);
    }
    void start(const std::string& system) {
        writeClip("swfs/publicResource/LogoAnimation.scene", R"("frames":9,"stops":[2])");
        // The old app has to be gone before the host changes its system name, and before a new one
        // is built.
        _application.reset();
        _host.setSystemName(system);
        _application.emplace();
        tick();
    }
    // Throws a copy with the static type of the argument, so an int or an ErrorEvent reaches the
    // guard as such. The error is expected, and its record is dropped.
    template <typename Thrown>
    void fail(const Thrown& thrown) {
        engine::guarded([&] { throw thrown; });
        _errors.clear();
    }
    // `index` counts from 0 in order of arrival. If the wait fails, the expectation is noted and
    // `at` then throws, which ends the test.
    static LoopbackServer::Request awaitRequest(const LoopbackServer& server, std::size_t index) {
        EXPECT_TRUE(support::tickUntilNetwork([&] { return server.requests().size() > index; }));
        return server.requests().at(index);
    }

    // An address on loopback where nothing listens, so that every connection is refused.
    static std::string refusingUrl() {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which lets the system pick a free one; `getsockname` then tells which.
        // The socket is bound but never listens.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                           ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        ::close(socket);
        if (!bound) {
            throw std::runtime_error("no free port on loopback");
        }
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

    std::vector<const char*> _variables;
    // Destroyed before the host and the engine, which belong to the base class.
    std::optional<app::Application> _application;
};

TEST_F(TelemetryTest, AnUncaughtErrorIsPostedWithTheStateOfTheApp) {
    const LoopbackServer server;
    set("GLYPHORA_REPORT_URL", server.url("/"));
    set("GLYPHORA_REPORT_EMAIL", "faults@example.org");
    start("Linux 3.4");

    // Special characters travel as words: after "a" come mySlash, "b", myExclamationPoint,
    // myLessThan and myCutting. A bare & would begin a new form field.
    fail(std::runtime_error("a/b!<&"));
    const auto report = awaitRequest(server, 0);
    // The bare "/" is completed with a file name, while the "/report" of the next test is used as
    // it is.
    EXPECT_EQ(report.method + " " + report.path, "POST /sendmail.aspx");
    EXPECT_EQ(report.body,
              "email=faults@example.org&information=error---mySemicolon---0_"
              "---myGreaterThan------myGreaterThan------myGreaterThan---_a---mySlash---b"
              "---myExclamationPoint------myLessThan------myCutting---KWFLinux 3---myDot---4"
              "。&labelName=来自_App_Glyphora错误信息反馈，第1课模块current_logo_module"
              "安装时间是:2026年1月1日星期4时间：10:0:02026年1月1日星期4时间：10:0:0");

    // The thrown type decides how the information begins: "error" for a standard exception,
    // "errorEvent" for an ErrorEvent and "kwfErrorEvent" for an int.
    fail(42);
    EXPECT_THAT(awaitRequest(server, 1).body, HasSubstr("=kwfErrorEvent其他错误KWFLinux 3"));
    fail(ErrorEvent{"io", "gone"});
    EXPECT_THAT(awaitRequest(server, 2).body, HasSubstr("=errorEvent---mySemicolon---"));
}

TEST_F(TelemetryTest, AServerThatNeverAnswersGetsEightReportsAndHoldsNothingUp) {
    const LoopbackServer server(LoopbackServer::neverAnswer);
    set("GLYPHORA_REPORT_URL", server.url("/report"));
    start("Linux");
    // Twelve errors go well past the limit of eight, and none of the reports gets an answer.
    for (int error = 0; error < 12; ++error) {
        fail(std::runtime_error("again"));
        tick();
    }
    EXPECT_EQ(awaitRequest(server, 7).path, "/report");
    int ticks = 0;
    // Gives a ninth report fifty more rounds in which to show up.
    support::tickUntilNetwork([&] { return ++ticks > 50; });
    EXPECT_EQ(server.requests().size(), 8U);
    // Ends the app while its eight requests are still open.
    _application.reset();
}

TEST_F(TelemetryTest, AnAddressThatRefusesOrNeverAnswersHoldsUpNoTickAndNoExit) {
    using Clock = std::chrono::steady_clock;
    using namespace std::chrono_literals;
    const LoopbackServer silent(LoopbackServer::neverAnswer);
    const std::string refusing = refusingUrl();
    for (const std::string& url : {refusing, silent.url("/")}) {
        SCOPED_TRACE(url);
        set("GLYPHORA_REPORT_URL", url);
        set("GLYPHORA_ANALYTICS_URL", url);
        set("GLYPHORA_ANALYTICS_KEY", "TESTKEY");
        // Analytics go out only on iOS, so here both kinds of request are under way.
        start("iOS");
        auto slowest = Clock::duration::zero();
        for (int error = 0; error < 20; ++error) {
            const auto begun = Clock::now();
            fail(std::runtime_error("again"));
            mainClass().SecondarySelectTypeFun("nothing");
            tick();
            // The slowest single round counts, since a total would hide one blocking connection
            // among twenty rounds.
            slowest = std::max(slowest, Clock::now() - begun);
        }
        EXPECT_LT(slowest, 500ms);
        // The silent server holds its connections open while the app exits.
        EXPECT_TRUE(support::tickUntilNetwork(
            [&] { return url == refusing || silent.requests().size() >= 8; }));

        // Both the app's end and the change of engine are timed, as either could wait for open
        // connections.
        const auto exiting = Clock::now();
        _application.reset();
        restartEngine();
        EXPECT_LT(Clock::now() - exiting, 500ms);
    }
}

TEST_F(TelemetryTest, AnAddressOfAnotherKindIsNotUsed) {
    set("GLYPHORA_REPORT_URL", "file:///etc/passwd");
    EXPECT_EQ(app::Settings::fromEnvironment().report.XML_URL_DATA, "");
    // Takes the expected fault out, which leaves the list empty.
    EXPECT_THAT(std::exchange(_faults, {}), testing::ElementsAre(HasSubstr("GLYPHORA_REPORT_URL")));
}

TEST_F(TelemetryTest, AnalyticsGoOutOnlyOnIos) {
    const LoopbackServer server;
    set("GLYPHORA_ANALYTICS_URL", server.url("/events"));
    set("GLYPHORA_ANALYTICS_KEY", "TESTKEY");
    for (const char* system : {"Linux", "Android"}) {
        start(system);
        mainClass().SecondarySelectTypeFun("nothing");
        int ticks = 0;
        // No request is expected, so the wait is a fixed twenty rounds and not for an arrival.
        support::tickUntilNetwork([&] { return ++ticks > 20; });
    }
    EXPECT_THAT(server.requests(), testing::IsEmpty());

    start("iOS");
    // The session message serves as the pattern: an event must repeat its other fields, and differ
    // only in those set below.
    engine::Value expected = engine::fromJson(awaitRequest(server, 0).body).value();
    EXPECT_EQ(expected["type"], "session");
    EXPECT_EQ(expected["key"], "TESTKEY");

    mainClass().courseSelectFun(2);
    mainClass().SecondarySelectTypeFun("nothing");
    expected.set("type", "event");
    // Read before the wait below ticks on, so that it is the time at which the event was sent.
    expected.set("time", _host.now());
    expected.set("name", "MainEvent");
    // The course number 2 and the name of the current module, joined.
    expected.edit("parameters").set("MainEvent", "2current_logo_module");
    EXPECT_EQ(engine::fromJson(awaitRequest(server, 1).body), expected);
}

} // namespace
