/*
 * Posts over real connections to servers on the same machine and checks the results, with no
 * thread of its own for waiting: `tickUntilNetwork` ticks until a condition holds. A post runs as
 * long as its `HttpPost` is kept and tests true, and it ends by calling its handler once or by
 * being dropped.
 */
#include "engine/net/Http.h"
#include "engine/core/Clock.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <optional>

namespace engine {
namespace {

using support::LoopbackServer;
using support::tickUntilNetwork;
using testing::HasSubstr;

struct HttpTest : testing::Test {
    Clock clock;
    Http http;

    // Posts, ticks until the post has ended and gives back what the handler was told. `value()`
    // throws if the post ended without calling it.
    static HttpResult outcome(const HttpRequest& request) {
        std::optional<HttpResult> result;
        const HttpPost post(request, [&](const HttpResult& done) { result = done; });
        // Even a URL that cannot work must fail in a later tick, not inside the constructor.
        EXPECT_TRUE(post && !result) << "done inside the call that started it";
        EXPECT_TRUE(tickUntilNetwork([&] { return !post; }));
        return result.value();
    }
};

TEST_F(HttpTest, PostsAFormWhoseValuesCannotAddFields) {
    LoopbackServer server;
    EXPECT_TRUE(outcome({server.url("/report"), formBody({{"a", "1&b=2 +"}, {"c", "字"}})}).ok());

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/report");
    EXPECT_THAT(request.head, HasSubstr("application/x-www-form-urlencoded"));
    // Left as they are, the "&" in "1&b=2 +" would begin a field `b`. Escaped, "&" is %26, "="
    // %3D, the space %20 and "+" %2B, and "字" becomes its three UTF-8 bytes.
    EXPECT_EQ(request.body, "a=1%26b%3D2%20%2B&c=%E5%AD%97");
}

TEST_F(HttpTest, FailuresAreResults) {
    LoopbackServer failing(503);
    const HttpResult refusal = outcome({failing.url()});
    EXPECT_FALSE(refusal.ok());
    EXPECT_EQ(refusal.status, 503);

    // The server is gone at the end of this statement, so nobody listens at its URL any more.
    const std::string nobody = LoopbackServer().url();
    for (const std::string& url : {nobody, std::string(), std::string("http://[")}) {
        EXPECT_FALSE(outcome({url}).ok()) << url;
    }
    EXPECT_THAT(outcome({"file:///dev/null"}).error, HasSubstr("protocol"));
}

TEST_F(HttpTest, ASilentServerHoldsUpNothingAndADroppedPostIsNeverHeardOf) {
    LoopbackServer answering;
    auto silent = std::make_unique<LoopbackServer>(LoopbackServer::neverAnswer);
    HttpPost waiting({silent->url()}, [](const HttpResult&) { ADD_FAILURE(); });
    // Waits until the request has arrived, so that the post is surely under way when the other one
    // is made.
    ASSERT_TRUE(tickUntilNetwork([&] { return !silent->requests().empty(); }));
    EXPECT_TRUE(outcome({answering.url()}).ok());
    EXPECT_TRUE(waiting);

    waiting = {};
    // Closing the connection would end the post if it still ran. The next post then keeps the
    // ticks going for long enough that a late result would be heard and fail the test.
    silent.reset();
    EXPECT_TRUE(outcome({answering.url()}).ok());
}

TEST_F(HttpTest, AHandlerMayDropItsOwnPostAndOthersThatEndedInTheSameTick) {
    std::vector<HttpPost> posts;
    posts.reserve(3);
    int heard = 0;
    for (int count = 0; count < 3; ++count) {
        posts.emplace_back(HttpRequest{"file:///"}, [&](const HttpResult&) {
            // The first handler to run drops all three posts, its own among them, so the count
            // stays at 1 even after one more tick.
            posts.clear();
            ++heard;
        });
    }
    ASSERT_TRUE(tickUntilNetwork([&] { return heard > 0; }));
    clock.tick();
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace engine
