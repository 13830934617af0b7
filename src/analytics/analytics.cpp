#include "analytics/analytics.hpp"

#include <chrono>
#include <cstdio>
#include <utility>

namespace tumbra {
namespace {

constexpr const char* EVENT_PATH = "/app";

std::unique_ptr<Analytics>& installed() {
    static std::unique_ptr<Analytics> service;  // built on first use: no start-up order to get wrong
    return service;
}

std::string screen_text(AnalyticsSources::Screen screen) {
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", screen.width, screen.height);
    return text;
}

}  // namespace

Analytics::Analytics(AnalyticsConfig config, AnalyticsSources sources, std::unique_ptr<HttpClient> http)
    : _config(std::move(config)), _sources(std::move(sources)), _http(std::move(http)) {
    if (!_sources.now_ms) {
        const auto start = std::chrono::steady_clock::now();
        _sources.now_ms = [start] {
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now() - start)
                                                 .count());
        };
    }
    const std::string version = _config.version.empty() ? "dev" : _config.version;
    _user_agent =
        "Mozilla/5.0 (Linux; Android) AppleWebKit/537.36 (KHTML, like Gecko) Tumbra/" + version + " Mobile";
    view(EVENT_PATH);
}

Analytics::~Analytics() = default;

void Analytics::install(std::unique_ptr<Analytics> service) {
    installed() = std::move(service);
}

Analytics* Analytics::get() {
    return installed().get();
}

bool Analytics::enabled() const {
    return !_config.umami_url.empty() && !_config.website_id.empty() && _sources.stats_on();
}

void Analytics::view(const std::string& path) {
    _send(path, "", nlohmann::json::object());
}

void Analytics::event(const std::string& name, const nlohmann::json& data) {
    _send(EVENT_PATH, name, data);
}

void Analytics::update() {
    if (_http) _http->poll();
    if (_retry_at != 0 && _now() >= _retry_at) {
        _retry_at = 0;
        _next();
    }
}

// The setting is read here, when the event happens: what is already queued still goes out
// after the player turns statistics off.
void Analytics::_send(const std::string& path, const std::string& name, const nlohmann::json& data) {
    if (!enabled()) return;
    nlohmann::ordered_json payload = {
        {"website", _config.website_id},
        {"hostname", _config.host},
        {"url", path},
        {"title", "Tumbra"},
        {"language", _sources.language()},
        {"screen", screen_text(_sources.screen())},
        {"referrer", ""},
    };
    if (!name.empty()) {
        payload["name"] = name;
        if (data.is_object() && !data.empty()) payload["data"] = data;
    }
    const nlohmann::ordered_json body = {{"type", "event"}, {"payload", std::move(payload)}};
    // Invalid UTF-8 in a caller's text is replaced rather than thrown on.
    _queue.push_back(body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    while (_queue.size() > MAX_QUEUE) _queue.pop_front();
    _next();
}

std::vector<std::string> Analytics::undelivered() const {
    std::vector<std::string> bodies;
    if (_busy) bodies.push_back(_inflight);
    bodies.insert(bodies.end(), _queue.begin(), _queue.end());
    return bodies;
}

void Analytics::restore(const std::vector<std::string>& bodies) {
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) _queue.push_front(*it);
    // Past the cap the newest go, as they would have been dropped had the old ones waited.
    while (_queue.size() > MAX_QUEUE) _queue.pop_back();
    _next();
}

void Analytics::_next() {
    if (_busy || _queue.empty() || _retry_at != 0) return;
    _inflight = std::move(_queue.front());
    _queue.pop_front();
    _busy = true;
    HttpRequest request;
    request.url = _config.umami_url + "/api/send";
    request.headers = {{"Content-Type", "application/json"}, {"User-Agent", _user_agent}};
    request.body = _inflight;
    request.timeout_ms = _config.timeout_ms;
    const bool started =
        _http && _http->post(request, [this](HttpResult result, int status) { _done(result, status); });
    if (!started) {
        _busy = false;
        _retry_later();
    }
}

void Analytics::_done(HttpResult result, int status) {
    _busy = false;
    // Sent again only when it certainly did not arrive: no connection, or a server that says it
    // failed. An answer that never came after the request went out counts as delivered, so an
    // event is never counted twice.
    if (result == HttpResult::failed || (result == HttpResult::ok && status >= 500)) {
        _retry_later();
    } else {
        _inflight.clear();
    }
    _next();
}

// The body in flight goes back to the front, so the retry keeps the order of events.
void Analytics::_retry_later() {
    _queue.push_front(std::move(_inflight));
    _inflight.clear();
    _retry_at = _now() + RETRY_SECONDS;
}

double Analytics::_now() const {
    return static_cast<double>(_sources.now_ms()) / 1000.0;
}

}  // namespace tumbra
