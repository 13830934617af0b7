#pragma once
// The small HTTP client that the usage statistics send through: libcurl on desktop, the
// browser's fetch on the web; the statistics know no transport.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tumbra {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    std::string body;
    int timeout_ms = 10000;  // the whole exchange, connection included
};

// ok: the server answered (with any status); failed: no answer (no connection, time-out,
// refused certificate, any other transport failure), the status is then 0.
enum class HttpResult { ok, failed };

using HttpDone = std::function<void(HttpResult result, int status)>;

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
