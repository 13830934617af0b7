#pragma once
// HttpClient over libcurl's multi interface: `post` adds a transfer, `poll` (once per frame)
// moves every transfer on without blocking and reports the finished ones. No threads of ours.

#include <memory>
#include <vector>

#include "platform/http/http_client.hpp"

namespace tumbra {

class CurlHttpClient final : public HttpClient {
  public:
    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    // Drops the transfers still running without calling their callbacks.
    ~CurlHttpClient() override;

    bool post(const HttpRequest& request, HttpDone done) override;
    void poll() override;

  private:
    struct Transfer;
    void* _multi = nullptr;  // CURLM*, kept out of this header
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace tumbra
