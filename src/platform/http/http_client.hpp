#pragma once
// The small HTTP client that the usage statistics send through: libcurl on desktop, the
// browser's fetch on the web; the statistics know no transport.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbra {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    std::string body;
    int timeout_ms = 10000;  // the whole exchange, connection included
};

// ok: the server answered (with any status), even if the rest of its answer was slow, endless or
// cut; failed: the request certainly did not arrive whole (no connection, refused certificate, cut
// while sending); unanswered: the request went out whole but no answer came before the time-out,
// so it may well have arrived. The status is 0 unless ok.
enum class HttpResult { ok, failed, unanswered };

using HttpDone = std::function<void(HttpResult result, int status)>;

// Whether a header name or value may be sent at all: a line break in it would let a value
// smuggle in headers or a second request.
inline bool plain_header(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

class HttpClient {
  public:
    virtual ~HttpClient() = default;

    // Starts a POST and returns at once. False when it cannot even be started; `done` is then
    // never called. Otherwise `done` is called exactly once, later, from `poll` (never from
    // inside `post`), unless the client is destroyed first.
    virtual bool post(const HttpRequest& request, HttpDone done) = 0;

    // Moves the transfers on without waiting; called once per frame on the main thread.
    virtual void poll() = 0;
};

}  // namespace tumbra
