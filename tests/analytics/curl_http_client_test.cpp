/*
 * Exercises CurlHttpClient alone against the local test server: what goes over the wire, which
 * result each kind of ending gives, and what is refused. Posted couples a client with the outcomes
 * its callbacks report. A test posts, then polls through run_until_done until enough outcomes are
 * there, because transfers advance only while the client is polled.
 */
#include "platform/http/curl_http_client.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "test_server.hpp"
#include "test_support.hpp"

namespace tumbra {
namespace {

using test::Outcome;

// The callbacks hold a pointer to this object, so it has to stay in place while a transfer runs.
struct Posted {
    CurlHttpClient client;
    std::vector<Outcome> outcomes;

    // Tells only whether the transfer started; how it ended is added to outcomes later.
    bool post(const HttpRequest& request) {
        return client.post(request,
                           [this](HttpResult result, int status) { outcomes.emplace_back(result, status); });
    }
    // False when the time limit passes before count outcomes are in.
    bool run_until_done(std::size_t count = 1) {
        return test::frames_until([&] { client.poll(); }, [&] { return outcomes.size() >= count; });
    }
};

// A small valid request that tests alter as needed. The short time-out keeps the stalled case
// quick.
HttpRequest request_to(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Content-Type", "application/json"}, {"X-Check", "yes"}};
    request.body = R"({"a":1})";
    request.timeout_ms = 300;
    return request;
}

TEST(CurlHttpClient, PostsTheRequestAsGivenAndReportsTheStatus) {
    test::TestServer server;
    server.answer({{201}});
    Posted posted;
    ASSERT_TRUE(posted.post(request_to(server.url() + "/api/send")));
    ASSERT_TRUE(posted.run_until_done());
    EXPECT_EQ(posted.outcomes, std::vector<Outcome>{Outcome(HttpResult::ok, 201)});
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/send");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(requests[0].headers.at("x-check"), "yes");
    // libcurl can add "Expect: 100-continue" by itself; none may reach the server.
    EXPECT_EQ(requests[0].headers.count("expect"), 0u);
    EXPECT_EQ(requests[0].body, R"({"a":1})");
}

// The game reads no environment variables; a proxy set there must not divert the request.
TEST(CurlHttpClient, GoesStraightToTheServerWhateverTheEnvironmentSays) {
    test::TestServer server;
    // Refuses connections, so a client that used it as a proxy would report failed instead of 200.
    test::ClosedPort proxy;
    setenv("http_proxy", proxy.url().c_str(), 1);
    setenv("HTTP_PROXY", proxy.url().c_str(), 1);
    Posted posted;
    ASSERT_TRUE(posted.post(request_to(server.url())));
    const bool done = posted.run_until_done();
    // Cleared before the assertion, since a failing ASSERT leaves the function and the variables
    // would then affect later tests.
    unsetenv("http_proxy");
    unsetenv("HTTP_PROXY");
    ASSERT_TRUE(done);
    EXPECT_EQ(posted.outcomes[0], Outcome(HttpResult::ok, 200));
    EXPECT_EQ(server.count(), 1u);
}

// No connection: the request certainly did not arrive. A server that took the request and never
// answered may have it: unanswered, not failed. Both end within the time-out, without a status.
TEST(CurlHttpClient, TransportFailuresSayWhetherTheRequestWentOut) {
    test::TestServer stalled;
    stalled.answer({test::STALL});
    test::ClosedPort closed;
    for (const auto& [url, result] :
         {std::pair{stalled.url(), HttpResult::unanswered}, std::pair{closed.url(), HttpResult::failed}}) {
        SCOPED_TRACE(url);
        Posted posted;
        const auto began = std::chrono::steady_clock::now();
        ASSERT_TRUE(posted.post(request_to(url)));
        ASSERT_TRUE(posted.run_until_done());
        EXPECT_EQ(posted.outcomes, std::vector<Outcome>{Outcome(result, 0)});
        // Leaves ample room above the request's 300 ms time-out.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    }
}

// An answer whose body never ends is an answer: its status counts, and only a few kilobytes of
// the body are read.
TEST(CurlHttpClient, AnEndlessAnswerIsReadOnlyAFewKilobytes) {
    test::TestServer server;
    server.answer({test::ENDLESS});
    Posted posted;
    HttpRequest request = request_to(server.url());
    // Longer than the two seconds allowed below, so the time-out cannot be what ends the transfer
    // in a passing run.
    request.timeout_ms = 5000;
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(posted.post(request));
    ASSERT_TRUE(posted.run_until_done());
    EXPECT_EQ(posted.outcomes, std::vector<Outcome>{Outcome(HttpResult::ok, 200)});
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    // 8 MiB, far above what the client should read, since socket buffers take in data that it
    // never looks at. Without a hang-up the server would go on to 1 GiB.
    EXPECT_LT(server.endless_sent(), std::size_t{8} << 20) << "the client hung up early";
}

TEST(CurlHttpClient, RefusesWhatItMustNotSend) {
    test::TestServer server;
    HttpRequest split = request_to(server.url());
    // Written out unchanged, the line break in this value would turn into a second header,
    // X-Injected.
    split.headers.push_back({"X-Note", "a\r\nX-Injected: 1"});
    // A scheme that libcurl may support but that is no HTTP request.
    HttpRequest file = request_to("file:///etc/hostname");
    for (const HttpRequest& request : {split, file}) {
        SCOPED_TRACE(request.url);
        Posted posted;
        const bool started = posted.post(request);
        // A refused scheme may only show when the transfer runs; either way nothing is sent.
        if (started) {
            ASSERT_TRUE(posted.run_until_done());
            // Only the result is compared, not the status.
            EXPECT_EQ(posted.outcomes[0].first, HttpResult::failed);
        }
        EXPECT_EQ(server.count(), 0u);
    }
}

TEST(CurlHttpClient, DestroyingItDropsTransfersWithoutCallingBack) {
    test::TestServer server;
    server.answer({test::STALL});
    std::vector<Outcome> outcomes;
    auto client = std::make_unique<CurlHttpClient>();
    ASSERT_TRUE(client->post(request_to(server.url()),
                             [&](HttpResult result, int status) { outcomes.emplace_back(result, status); }));
    // Waits until the server has recorded the request, so the transfer is truly under way when the
    // client goes.
    ASSERT_TRUE(test::frames_until([&] { client->poll(); }, [&] { return server.count() == 1; }));
    client.reset();
    EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace tumbra
