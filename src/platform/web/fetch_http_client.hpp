#pragma once
// HttpClient over the browser's fetch: `post` starts a request with a time-out (an abort), and
// `poll`, once per frame, reports the requests the browser has finished. The statistics server
// must answer cross-origin requests (README).
#include <map>

#include "platform/http/http_client.hpp"

namespace tumbra {

class FetchHttpClient final : public HttpClient {
  public:
    FetchHttpClient() = default;
    FetchHttpClient(const FetchHttpClient&) = delete;
    FetchHttpClient& operator=(const FetchHttpClient&) = delete;
    // Aborts the requests still running without calling their callbacks.
    ~FetchHttpClient() override;

    bool post(const HttpRequest& request, HttpDone done) override;
    void poll() override;

  private:
    std::map<int, HttpDone> pending_;  // by the page's request number
};

}  // namespace tumbra
