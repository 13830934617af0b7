/*
 * Drives the Analytics service frame by frame against a local HTTP server and checks what arrives,
 * what stays queued and when a failed body is tried again. The service's sources read the
 * fixture's own fields, so a test changes the setting, the screen or the clock by assigning to
 * them. Requests pass through a watched client that notes posts and outcomes in watch, while the
 * server records what reached it. Answers only come in while frames run, so a test calls a run_
 * helper before it looks at results.
 */
#include "analytics/analytics.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "test_server.hpp"
#include "test_support.hpp"

namespace tumbra {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using test::Answer;
using test::HttpWatch;
using test::Outcome;
using test::TestServer;

constexpr const char* SITE = "0b1c2d3e-4f50-4617-8293-a4b5c6d7e8f9";
// The pause after a failed send. Tests put the clock one millisecond before its end, then exactly
// on it.
constexpr std::int64_t MINUTE_MS = 60'000;

// One statistics service talking to a test server, with a clock and a "stats" setting that the
// test moves by hand.
class AnalyticsTest : public ::testing::Test {
  protected:
    // The service starts with its page view already posted or queued, so request 0 is the page
    // view and events follow. The sources capture the fixture, which therefore has to outlive the
    // service.
    std::unique_ptr<Analytics> start(const std::string& url, const std::string& version = "1.4.2+abc1234",
                                     const std::string& website = SITE) {
        AnalyticsConfig config;
        config.umami_url = url;
        config.website_id = website;
        config.host = "tumbra.example.org";
        config.version = version;
        config.timeout_ms = 300;  // the stalled server's case, kept short
        AnalyticsSources sources;
        sources.stats_on = [this] { return stats; };
        sources.screen = [this] { return screen; };
        sources.language = [] { return std::string("pt"); };
        sources.now_ms = [this] { return now_ms; };
        return std::make_unique<Analytics>(config, sources, test::watched_curl(watch));
    }

    // Both halves are needed: a body in flight is no longer counted by queued(), so an empty queue
    // alone does not mean that everything was answered.
    static bool idle(const Analytics& analytics) { return !analytics.busy() && analytics.queued() == 0; }

    // Returns false when the time limit passes first. During a retry pause it cannot succeed,
    // because now_ms stands still while frames run.
    bool run_until_idle(Analytics& analytics) {
        return test::frames_until([&] { analytics.update(); }, [&] { return idle(analytics); });
    }
    // Counts all outcomes in watch, not just those since the call, so a test that starts several
    // services has to reset watch between them.
    bool run_until_outcomes(Analytics& analytics, std::size_t count) {
        return test::frames_until([&] { analytics.update(); },
                                  [&] { return watch.outcomes.size() >= count; });
    }
    // For showing that nothing happens: real time passes and frames run, but now_ms does not move.
    void run_for(Analytics& analytics, int ms) {
        test::frames_for([&] { analytics.update(); }, milliseconds(ms));
    }

    // Throws when the body is not JSON or has no payload, which fails the test.
    static json payload(const test::RecordedRequest& request) {
        return json::parse(request.body).at("payload");
    }

    TestServer server;
    HttpWatch watch;
    bool stats = true;
    AnalyticsSources::Screen screen{1080, 2340};
    // Moved only by the tests, so a minute's pause costs no real waiting.
    std::int64_t now_ms = 0;
};

// What the page view must contain under the fixture's default values. Events are expected to carry
// the same fields plus "name" and, if they have any, "data".
json page_view_payload() {
    return {{"website", SITE},  {"hostname", "tumbra.example.org"},
            {"url", "/app"},    {"title", "Tumbra"},
            {"language", "pt"}, {"screen", "1080x2340"},
            {"referrer", ""}};
}

TEST_F(AnalyticsTest, StartUpSendsOnePageViewWithTheDocumentedRequest) {
    struct Case {
        std::string version, agent_version;
    };
    // An empty version has to show up as "dev" in the user agent.
    for (const Case& c : {Case{"1.4.2+abc1234", "1.4.2+abc1234"}, Case{"", "dev"}}) {
        SCOPED_TRACE(c.version);
        // Both cases share one server, so the second already finds one request there.
        const std::size_t before = server.count();
        auto analytics = start(server.url(), c.version);
        ASSERT_TRUE(run_until_idle(*analytics));
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        const auto& request = requests.back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/send");
        EXPECT_EQ(request.headers.at("content-type"), "application/json");
        EXPECT_EQ(request.headers.at("user-agent"),
                  "Mozilla/5.0 (Linux; Android) AppleWebKit/537.36 (KHTML, like Gecko) Tumbra/" +
                      c.agent_version + " Mobile");
        // Compares the whole body, so an unexpected extra field fails as well.
        EXPECT_EQ(json::parse(request.body), json({{"type", "event"}, {"payload", page_view_payload()}}));
    }
}

TEST_F(AnalyticsTest, EventsCarryTheirNameAndDataOnlyWhenTheyHaveThem) {
    auto analytics = start(server.url());
    analytics->event("tutorial_end", {{"finished", true}});
    screen = {720, 1600};  // the facts are read when the event happens
    analytics->event("menu_opened");
    // An empty object counts as no data: the payload must leave the field out.
    analytics->event("empty_data", json::object());
    ASSERT_TRUE(run_until_idle(*analytics));
    const auto requests = server.requests();
    // The page view and three events.
    ASSERT_EQ(requests.size(), 4u);

    // Still the 1080x2340 screen: this event was made before the change, even though its body goes
    // out afterwards.
    json with_data = page_view_payload();
    with_data["name"] = "tutorial_end";
    with_data["data"] = {{"finished", true}};
    EXPECT_EQ(payload(requests[1]), with_data);

    json without_data = page_view_payload();
    without_data["screen"] = "720x1600";
    without_data["name"] = "menu_opened";
    EXPECT_EQ(payload(requests[2]), without_data);
    EXPECT_FALSE(payload(requests[3]).contains("data"));
}

TEST_F(AnalyticsTest, RunEndOfAWonRunCarriesItsFacts) {
    auto analytics = start(server.url());
    const json data = {{"result", "won"},   {"night", 8},    {"level", 3},  {"set", "standard"},
                       {"table", "marked"}, {"boss", "pit"}, {"charms", 5}, {"dice", 6}};
    analytics->event("run_end", data);
    ASSERT_TRUE(run_until_idle(*analytics));
    const json sent = payload(server.requests().back());
    EXPECT_EQ(sent.at("name"), "run_end");
    EXPECT_EQ(sent.at("data"), data);
}

TEST_F(AnalyticsTest, NothingIsQueuedWhileSendingIsOff) {
    struct Case {
        const char* why;
        bool stats_on;
        bool url;
        std::string website;
    };
    // Each case takes away one of the three conditions for sending and leaves the other two in
    // place.
    for (const Case& c :
         {Case{"stats setting off", false, true, SITE}, Case{"no server address", true, false, SITE},
          Case{"no site identifier", true, true, ""}}) {
        SCOPED_TRACE(c.why);
        stats = c.stats_on;
        auto analytics = start(c.url ? server.url() : "", "1.0", c.website);
        EXPECT_FALSE(analytics->enabled());
        analytics->event("run_start", {{"set", "standard"}});
        EXPECT_EQ(analytics->queued(), 0u);
        EXPECT_FALSE(analytics->busy());
        // Gives a wrongly started request time to arrive before the server's count is checked.
        run_for(*analytics, 50);
        EXPECT_EQ(server.count(), 0u);
    }
}

TEST_F(AnalyticsTest, BodiesQueuedBeforeStatsAreTurnedOffStillGoOut) {
    auto analytics = start(server.url());
    analytics->event("first");
    analytics->event("second");
    EXPECT_TRUE(analytics->enabled());
    stats = false;
    EXPECT_FALSE(analytics->enabled());
    // Discarded on the spot, so the queue still holds only "first" and "second".
    analytics->event("after_off");
    EXPECT_EQ(analytics->queued(), 2u);  // the page view is in flight
    ASSERT_TRUE(run_until_idle(*analytics));
    // A fourth request would arrive during these extra frames.
    run_for(*analytics, 30);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // A payload without a name is the page view.
    EXPECT_FALSE(payload(requests[0]).contains("name"));
    EXPECT_EQ(payload(requests[1]).at("name"), "first");
    EXPECT_EQ(payload(requests[2]).at("name"), "second");
}

// Answered requests end their body whatever the status below 500, and so does a request sent whole
// that got no answer; a server error puts it back at the front and pauses all sending for a minute.
TEST_F(AnalyticsTest, TheAnswerDecidesBetweenDroppingAndRetryingAMinuteLater) {
    struct Case {
        const char* why;
        Answer answer;
        Outcome outcome;
        bool retried;
    };
    const Case cases[] = {
        {"200", {200}, {HttpResult::ok, 200}, false},
        {"302 is not followed", {302}, {HttpResult::ok, 302}, false},
        {"400 loses the event", {400}, {HttpResult::ok, 400}, false},
        {"500", {500}, {HttpResult::ok, 500}, true},
        {"503", {503}, {HttpResult::ok, 503}, true},
        // The request went out whole: it may have arrived, so it is never sent twice.
        {"stall past the time-out", test::STALL, {HttpResult::unanswered, 0}, false},
        {"an endless answer", test::ENDLESS, {HttpResult::ok, 200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new server and an emptied watch for each case, so request counts and outcomes[0]
        // belong to this case alone.
        TestServer fresh;
        watch = {};
        now_ms = 5'000;
        // Only the page view gets the case's answer; later requests get the default 200.
        fresh.answer({c.answer});
        auto analytics = start(fresh.url());
        analytics->event("next");
        ASSERT_TRUE(run_until_outcomes(*analytics, 1));
        EXPECT_EQ(watch.outcomes[0], c.outcome);
        // A dropped body frees the way at once: "next" follows without the clock moving.
        if (!c.retried) {
            ASSERT_TRUE(run_until_idle(*analytics));
            const auto requests = fresh.requests();
            ASSERT_EQ(requests.size(), 2u);
            EXPECT_EQ(payload(requests[1]).at("name"), "next");
            continue;
        }
        EXPECT_FALSE(analytics->busy());
        // The page view is back in the queue, with "next" behind it.
        EXPECT_EQ(analytics->queued(), 2u);
        // The failure came at 5,000, so at 64,999 nothing may be sent and at 65,000 the retry is
        // due.
        now_ms = 5'000 + MINUTE_MS - 1;
        run_for(*analytics, 50);
        EXPECT_EQ(fresh.count(), 1u);
        now_ms = 5'000 + MINUTE_MS;
        ASSERT_TRUE(run_until_idle(*analytics));
        const auto requests = fresh.requests();
        // The failed attempt, its repeat and "next".
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[1].body, requests[0].body);  // the failed body first, then the rest in order
        EXPECT_EQ(payload(requests[2]).at("name"), "next");
    }
}

TEST_F(AnalyticsTest, AnUnreachableServerIsRetriedEveryMinuteWithoutLimit) {
    test::ClosedPort closed;
    auto analytics = start(closed.url());
    analytics->event("run_start");
    // Attempts happen at 0, 60,000 and 120,000. Each failure leaves the page view and the event
    // queued.
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(run_until_outcomes(*analytics, attempt));
        EXPECT_EQ(watch.outcomes.back(), Outcome(HttpResult::failed, 0));
        EXPECT_EQ(analytics->queued(), 2u);
        EXPECT_FALSE(analytics->busy());
        now_ms += MINUTE_MS;
    }
}

TEST_F(AnalyticsTest, ARequestThatCannotStartWaitsAMinute) {
    // post() now returns false, so no outcome is ever reported and the service has to keep the
    // body on the strength of that result alone.
    watch.refuse = true;
    auto analytics = start(server.url());
    analytics->event("run_start");
    EXPECT_EQ(watch.posts, 1);  // the event does not try again on its own
    EXPECT_EQ(analytics->queued(), 2u);
    EXPECT_FALSE(analytics->busy());
    watch.refuse = false;
    now_ms = MINUTE_MS - 1;
    // At 59,999 the pause still holds, although the client would accept a request again.
    run_for(*analytics, 20);
    EXPECT_EQ(watch.posts, 1);
    now_ms = MINUTE_MS;
    ASSERT_TRUE(run_until_idle(*analytics));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(payload(requests[0]).contains("name"));
    EXPECT_EQ(payload(requests[1]).at("name"), "run_start");
}

TEST_F(AnalyticsTest, TheQueueKeepsTheNewestFiftyBodies) {
    // The 503 starts the pause, and with the clock at 0 everything added below stays in the queue.
    server.answer({{503}});
    auto analytics = start(server.url());
    ASSERT_TRUE(run_until_outcomes(*analytics, 1));
    ASSERT_EQ(analytics->queued(), 1u);  // the page view, waiting for its retry
    // With the waiting page view, these 51 events make 52 bodies. The two oldest, the page view
    // and event 0, have to give way, leaving events 1 to 50.
    for (int i = 0; i <= 50; ++i) analytics->event("e", {{"i", i}});
    EXPECT_EQ(analytics->queued(), Analytics::MAX_QUEUE);
    now_ms = MINUTE_MS;
    ASSERT_TRUE(run_until_idle(*analytics));
    const auto requests = server.requests();
    // The page view's failed attempt is request 0, so event i is found at index i.
    ASSERT_EQ(requests.size(), 51u);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(payload(requests[static_cast<std::size_t>(i)]).at("data").at("i"), i);
    }
}

TEST_F(AnalyticsTest, TheGlobalServiceCanBeRemovedWithARequestInFlight) {
    server.answer({test::STALL});
    Analytics::install(start(server.url()));
    ASSERT_NE(Analytics::get(), nullptr);
    Analytics::get()->event("run_start");
    EXPECT_TRUE(Analytics::get()->busy());
    // Well below the 300 ms time-out, so the request is still unanswered when the service is
    // removed.
    run_for(*Analytics::get(), 30);
    Analytics::install(nullptr);
    EXPECT_EQ(Analytics::get(), nullptr);
    EXPECT_TRUE(watch.outcomes.empty());  // dropped without a callback into the removed service
}

}  // namespace
}  // namespace tumbra
