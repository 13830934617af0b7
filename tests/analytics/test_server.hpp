#pragma once
// A small HTTP server on 127.0.0.1 for the tests: it records every request and answers each one
// as told. It runs on a thread of its own (only the game must be single-threaded) and closes
// each connection after one answer.

#include <atomic>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tumbra::test {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
};

// How the server answers: with a status, not at all (holding the connection open), or with a
// status and then a body that never ends (until the client hangs up or 1 GiB has gone).
struct Answer {
    int status = 200;
    bool stall = false;
    bool endless = false;
};
inline constexpr Answer STALL{0, true};
inline constexpr Answer ENDLESS{200, false, true};

class TestServer {
  public:
    TestServer();  // listens on a free port of 127.0.0.1
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    std::string url() const;  // "http://127.0.0.1:<port>"

    // The next requests get these answers in turn; later ones get 200.
    void answer(std::initializer_list<Answer> answers);

    std::vector<RecordedRequest> requests() const;
    std::size_t count() const;
    // Bytes of endless bodies that the clients took before hanging up.
    std::size_t endless_sent() const { return _endless_sent; }

  private:
    void serve();
    void handle(int connection);
    Answer next_answer();

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::atomic<std::size_t> _endless_sent{0};
    mutable std::mutex _mutex;
    std::deque<Answer> _answers;
    std::vector<RecordedRequest> _requests;
    std::thread _thread;
};

// A port on 127.0.0.1 that refuses connections: bound but never listening, so nothing else can
// take it while the test runs.
class ClosedPort {
  public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;
    std::string url() const;

  private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace tumbra::test
