/*
 * Sends POST requests through the browser's fetch and reports their outcomes by polling. post()
 * flattens the headers into one string and starts the request; the page's handlers then park a
 * status under the request's number, and poll() collects it and runs the callback. Callbacks
 * therefore run inside poll(), not in the browser's handlers. The number ties pending_ to the maps
 * in Module.tumbraFetch, which all clients on the page share.
 */
#include "platform/web/fetch_http_client.hpp"

#include <emscripten.h>

#include <algorithm>
#include <vector>

namespace {

// What the page knows of a request.
constexpr int STILL_RUNNING = -2;
// Both values are written as bare numbers in the JavaScript below (-2 in take, -1 in finish) and
// must change together with it.
constexpr int NO_ANSWER = -1;

}  // namespace

// clang-format off
// Requests are numbered from 1; an outcome waits in Module.tumbraFetch.done until it is taken.
// `headers` holds name and value on alternate lines.
EM_JS(int, tumbra_fetch_start, (const char* url, const char* headers, const char* body, int body_size,
                                int timeout_ms), {
    if (typeof fetch !== "function" || typeof AbortController !== "function") return 0;
    const state = Module["tumbraFetch"] || (Module["tumbraFetch"] = { next: 1, done: new Map(), running: new Map() });
    const lines = UTF8ToString(headers).split("\n");
    const init = {
        method: "POST",
        mode: "cors",
        credentials: "omit",
        cache: "no-store",
        body: HEAPU8.slice(body, body + body_size),
        headers: new Headers()
    };
    try {
        // A closing newline leaves an empty last line: "a\nb\n" splits into three, and i + 1 < 3
        // stops after the one pair.
        for (let i = 0; i + 1 < lines.length; i += 2) init.headers.append(lines[i], lines[i + 1]);
    } catch (e) {
        return 0;
    }
    const id = state.next++;
    const abort = new AbortController();
    init.signal = abort.signal;
    const timer = setTimeout(function() { abort.abort(); }, timeout_ms);
    state.running.set(id, abort);
    const finish = function(status) {
        clearTimeout(timer);
        // An aborted fetch still rejects and lands here; without this test its outcome would stay
        // in done with nobody to take it.
        if (!state.running.delete(id)) return;  // forgotten meanwhile
        state.done.set(id, status);
    };
    try {
        // An error status such as 404 also fulfils the promise and is reported as an answer; only
        // a network failure or an abort gives -1.
        fetch(UTF8ToString(url), init).then(function(r) { finish(r.status); }, function() { finish(-1); });
    } catch (e) {
        clearTimeout(timer);
        state.running.delete(id);
        return 0;
    }
    return id;
});

EM_JS(int, tumbra_fetch_take, (int id), {
    const state = Module["tumbraFetch"];
    if (!state || !state.done.has(id)) return -2;
    const status = state.done.get(id);
    state.done.delete(id);
    return status;
});

// The number leaves running before the abort, so that finish finds nothing to record.
EM_JS(void, tumbra_fetch_forget, (int id), {
    const state = Module["tumbraFetch"];
    if (!state) return;
    const abort = state.running.get(id);
    state.running.delete(id);
    state.done.delete(id);
    if (abort) abort.abort();
});
// clang-format on

namespace tumbra {

FetchHttpClient::~FetchHttpClient() {
    for (const auto& [id, done] : pending_) tumbra_fetch_forget(id);
}

// On false the callback is dropped and will not be called.
bool FetchHttpClient::post(const HttpRequest& request, HttpDone done) {
    if (!done) return false;
    std::string headers;
    for (const auto& [name, value] : request.headers) {
        // Names and values travel separated by newlines, so a line break inside one would shift
        // all the pairs after it.
        if (!plain_header(name) || !plain_header(value)) return false;
        // The browser sends its own and lets no page set another.
        if (name == "User-Agent") continue;
        headers += name + "\n" + value + "\n";
    }
    // The body is copied on the page before this returns, so the request need not outlive the
    // call.
    const int id = tumbra_fetch_start(request.url.c_str(), headers.c_str(), request.body.data(),
                                      static_cast<int>(request.body.size()), std::max(1, request.timeout_ms));
    if (id <= 0) return false;
    pending_.emplace(id, std::move(done));
    return true;
}

void FetchHttpClient::poll() {
    // Take every finished request out first: a callback may start the next one.
    std::vector<std::pair<HttpDone, int>> finished;
    for (auto it = pending_.begin(); it != pending_.end();) {
        const int status = tumbra_fetch_take(it->first);
        if (status == STILL_RUNNING) {
            ++it;
            continue;
        }
        // The callback is moved out before erase destroys its entry.
        finished.emplace_back(std::move(it->second), status);
        it = pending_.erase(it);
    }
    for (auto& [done, status] : finished) {
        if (status == NO_ANSWER)
            done(HttpResult::failed, 0);
        else
            done(HttpResult::ok, status);
    }
}

}  // namespace tumbra
