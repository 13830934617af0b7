/*
 * Wraps the real curl client so that tests can count posts, refuse them and see outcomes, and
 * supplies the loops that stand in for game frames.
 */
#include "test_support.hpp"

#include <thread>

#include "platform/http/curl_http_client.hpp"

namespace tumbra::test {
namespace {

class WatchedHttp final : public HttpClient {
  public:
    explicit WatchedHttp(HttpWatch& watch) : _watch(watch) {}

    bool post(const HttpRequest& request, HttpDone done) override {
        // Counted before the refusal, so refused attempts show up too.
        ++_watch.posts;
        if (_watch.refuse) return false;
        return _curl.post(request, [this, done = std::move(done)](HttpResult result, int status) {
            // Noted before done runs, as done may post again.
            _watch.outcomes.emplace_back(result, status);
            done(result, status);
        });
    }
    void poll() override { _curl.poll(); }

  private:
    // Owned by the test; it has to outlive the client.
    HttpWatch& _watch;
    CurlHttpClient _curl;
};

}  // namespace

std::unique_ptr<HttpClient> watched_curl(HttpWatch& watch) {
    return std::make_unique<WatchedHttp>(watch);
}

bool frames_until(const std::function<void()>& frame, const std::function<bool()>& done,
                  std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Checked first, so a condition already met runs no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void frames_for(const std::function<void()>& frame, std::chrono::milliseconds length) {
    // Never done, so the limit ends it.
    frames_until(
        frame, [] { return false; }, length);
}

}  // namespace tumbra::test
