#pragma once
// Anonymous usage events (runs started, Nights cleared, runs ended, the tutorial's end) sent to
// an Umami server. Events are queued, sent one at a time, and kept for a retry a minute later
// when the server cannot be reached. Nothing in the game waits for it or depends on it.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics/analytics_config.hpp"
#include "platform/http/http_client.hpp"

namespace tumbra {

// What the service asks the rest of the game for, each time it needs it. The defaults send
// nothing until the profile's setting is wired in.
struct AnalyticsSources {
    struct Screen {
        int width = 0;
        int height = 0;
    };
    std::function<bool()> stats_on = [] { return false; };                 // the profile's "stats" setting
    std::function<Screen()> screen = [] { return Screen{}; };              // the screen's size in pixels
    std::function<std::string()> language = [] { return std::string(); };  // the locale's, e.g. "en"
    std::function<std::int64_t()> now_ms;  // a monotonic clock; a steady clock when left empty
};

class Analytics {
  public:
    static constexpr std::size_t MAX_QUEUE = 50;
    static constexpr double RETRY_SECONDS = 60.0;

    // Starts the service, which queues the start-up page view of "/app" (when enabled).
    Analytics(AnalyticsConfig config, AnalyticsSources sources, std::unique_ptr<HttpClient> http);
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;
    ~Analytics();

    // The game's one instance. `install` replaces it (an empty pointer removes it); `get` is
    // null before the first install, so callers write `if (auto* a = Analytics::get()) ...`.
    static void install(std::unique_ptr<Analytics> service);
    static Analytics* get();

    bool enabled() const;
    void view(const std::string& path);
    // `data` is an object of the event's values; an empty one (or any non-object) sends none.
    void event(const std::string& name, const nlohmann::json& data = nlohmann::json::object());

    // Once per frame on the main thread: moves the request in flight on and resumes sending
    // when a retry is due.
    void update();

    std::size_t queued() const { return _queue.size(); }
    // The bodies not yet answered, the one in flight first: a page keeps them in its storage,
    // and `restore` queues them again on the next visit, ahead of the new ones.
    std::vector<std::string> undelivered() const;
    void restore(const std::vector<std::string>& bodies);
    bool busy() const { return _busy; }

  private:
    void _send(const std::string& path, const std::string& name, const nlohmann::json& data);
    void _next();
    void _done(HttpResult result, int status);
    void _retry_later();
    double _now() const;

    AnalyticsConfig _config;
    AnalyticsSources _sources;
    std::string _user_agent;
    std::deque<std::string> _queue;  // serialised bodies, oldest first
    bool _busy = false;
    std::string _inflight;
    double _retry_at = 0;               // seconds on the clock; 0 when no retry is waiting
    std::unique_ptr<HttpClient> _http;  // last, so it goes first: no callback outlives us
};

}  // namespace tumbra
