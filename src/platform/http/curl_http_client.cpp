#include "platform/http/curl_http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <utility>

namespace tumbra {

struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpDone done;
    std::size_t body_size = 0;
    std::size_t received = 0;  // bytes of the answer's body read so far

    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// The answer's body is not needed (without this libcurl would print it to stdout), and no more
// than a few kilobytes of it are read: an endless one ends the transfer, answered all the same.
constexpr std::size_t MAX_ANSWER = 4096;

size_t discard(char*, size_t size, size_t count, void* user) {
    auto& received = *static_cast<std::size_t*>(user);
    received += size * count;
    return received > MAX_ANSWER ? 0 : size * count;
}

bool add_header(curl_slist*& list, const std::string& line) {
    curl_slist* longer = curl_slist_append(list, line.c_str());
    if (longer) list = longer;
    return longer != nullptr;
}

bool configure(CURL* easy, const HttpRequest& request, curl_slist* headers) {
    // Certificate and host checks stay on (libcurl's defaults, set here so nobody wonders).
    return curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           // The game reads no environment variables, so neither do its requests (http_proxy...).
           curl_easy_setopt(easy, CURLOPT_PROXY, "") == CURLE_OK &&
           // 0 would mean no limit at all.
           curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout_ms))) ==
               CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(request.body.size())) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str()) == CURLE_OK &&
           curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard) == CURLE_OK;
}

// What became of a finished transfer. A status line means the server answered, whatever went
// wrong after it; a request sent whole without an answer may have arrived.
std::pair<HttpResult, int> outcome_of(CURL* easy, CURLcode result, std::size_t body_size) {
    long status = 0;
    if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) status = 0;
    if (status > 0) return {HttpResult::ok, static_cast<int>(status)};
    curl_off_t sent = 0;
    if (curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent) != CURLE_OK) sent = 0;
    const bool sent_whole = result == CURLE_OPERATION_TIMEDOUT || result == CURLE_RECV_ERROR ||
                            result == CURLE_GOT_NOTHING || result == CURLE_PARTIAL_FILE;
    if (sent_whole && static_cast<std::size_t>(sent) >= body_size) return {HttpResult::unanswered, 0};
    return {HttpResult::failed, 0};
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    // Reference-counted by libcurl; we are on the main thread before any transfer.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    for (auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->easy);
    _transfers.clear();
    if (_multi) {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
}

bool CurlHttpClient::post(const HttpRequest& request, HttpDone done) {
    if (!_multi || !done) return false;
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return false;
    for (const auto& [name, value] : request.headers) {
        if (!plain_header(name) || !plain_header(value)) return false;
        if (!add_header(transfer->headers, name + ": " + value)) return false;
    }
    // An empty "Expect:" keeps libcurl from waiting on "100 Continue" before sending the body.
    if (!add_header(transfer->headers, "Expect:")) return false;
    if (!configure(transfer->easy, request, transfer->headers)) return false;
    transfer->body_size = request.body.size();
    if (curl_easy_setopt(transfer->easy, CURLOPT_WRITEDATA, &transfer->received) != CURLE_OK) return false;
    if (curl_multi_add_handle(_multi, transfer->easy) != CURLM_OK) return false;
    _transfers.push_back(std::move(transfer));
    return true;
}

void CurlHttpClient::poll() {
    if (!_multi || _transfers.empty()) return;
    int running = 0;
    curl_multi_perform(_multi, &running);

    // Take every finished transfer out first: a callback may start the next request.
    std::vector<std::pair<std::unique_ptr<Transfer>, std::pair<HttpResult, int>>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(_transfers.begin(), _transfers.end(),
                               [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
        if (it == _transfers.end()) continue;
        const auto outcome = outcome_of((*it)->easy, message->data.result, (*it)->body_size);
        curl_multi_remove_handle(_multi, (*it)->easy);
        finished.push_back({std::move(*it), outcome});
        _transfers.erase(it);
    }
    for (auto& [transfer, outcome] : finished) transfer->done(outcome.first, outcome.second);
}

}  // namespace tumbra
