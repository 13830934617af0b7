#pragma once
// Helpers shared by the statistics tests: an HTTP client that watches (and can refuse) what
// goes through the real one, and frame loops bounded in time.

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/http/http_client.hpp"

namespace tumbra::test {

using Outcome = std::pair<HttpResult, int>;

// What a test sees of the client: every finished request, and a switch that makes `post` fail
// as if the request could not even be started.
struct HttpWatch {
    std::vector<Outcome> outcomes;
    bool refuse = false;
    int posts = 0;
};

// The libcurl client, with `watch` (owned by the test) told about every request.
std::unique_ptr<HttpClient> watched_curl(HttpWatch& watch);

// Runs frames (`frame`, then a millisecond's sleep) until `done` holds; false when it still does
// not after `limit`.
bool frames_until(const std::function<void()>& frame, const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

// Runs frames for `length`, for checking that nothing happens meanwhile.
void frames_for(const std::function<void()>& frame, std::chrono::milliseconds length);

}  // namespace tumbra::test
