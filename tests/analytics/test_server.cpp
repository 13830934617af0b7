/*
 * Accepts connections on a background thread, reads one request from each, records it and plays
 * back the next prepared answer. The test's thread and the server's thread share the answers and
 * the recorded requests under _mutex, while the stop flag and the count of endless bytes are
 * atomic. Connections are handled strictly one after another, so a stalled one holds up those
 * behind it. Waits for input last at most WAIT_MS at a time and loops check _stop, which lets the
 * destructor join the thread soon.
 */
#include "test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace tumbra::test {
namespace {

// Every wait of the server thread is short, so it notices the end of a test quickly.
constexpr int WAIT_MS = 20;
// A request that does not arrive whole within this time is given up.
constexpr int READ_LIMIT_MS = 2000;

// Port 0 asks the system to pick a free port.
sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Binds a new socket to a free port of 127.0.0.1 and returns it with that port.
int bound_socket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("test server: cannot bind 127.0.0.1");
    }
    // getsockname has replaced the 0 in address with the port the system picked.
    port = ntohs(address.sin_port);
    return fd;
}

// Also true when the other side has hung up; the recv that follows then returns 0 or less. A
// failed poll counts as not readable.
bool readable(int fd, int timeout_ms) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, timeout_ms) > 0;
}

std::string lower(std::string text) {
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Parses the head of a request ("POST /path HTTP/1.1", then "Name: value" lines).
RecordedRequest parse_head(const std::string& head) {
    RecordedRequest request;
    std::size_t line_end = head.find("\r\n");
    const std::string first = head.substr(0, line_end);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // For "POST /api/send HTTP/1.1" the spaces are at 4 and 14, so this takes 14 - 4 - 1 = 9
    // characters from 5: "/api/send".
    request.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
    // The head comes without its closing blank line, so the last header has no line break after
    // it; line_end then becomes npos and the loop ends after that line.
    while (line_end != std::string::npos && line_end + 2 < head.size()) {
        const std::size_t start = line_end + 2;
        line_end = head.find("\r\n", start);
        const std::string line = head.substr(start, line_end - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::size_t value = colon + 1;
        while (value < line.size() && line[value] == ' ') ++value;
        // Lower-case names let lookups work however the client wrote them. A repeated header
        // replaces the earlier one.
        request.headers[lower(line.substr(0, colon))] = line.substr(value);
    }
    return request;
}

// Other codes, such as 201, get a placeholder phrase; clients go by the number.
std::string reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

}  // namespace

TestServer::TestServer() {
    _listener = bound_socket(_port);
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // is done; the system holds it until accept.
    if (listen(_listener, 16) != 0) throw std::runtime_error("test server: cannot listen");
    _thread = std::thread([this] { serve(); });
}

TestServer::~TestServer() {
    // The order matters: the thread has to be finished before the listener it polls is closed.
    _stop = true;
    _thread.join();
    close(_listener);
}

std::string TestServer::url() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

void TestServer::answer(std::initializer_list<Answer> answers) {
    std::lock_guard lock(_mutex);
    // Replaces answers that were not used yet instead of adding to them.
    _answers.assign(answers.begin(), answers.end());
}

std::vector<RecordedRequest> TestServer::requests() const {
    std::lock_guard lock(_mutex);
    // A copy, so the test can read it while the thread records more.
    return _requests;
}

std::size_t TestServer::count() const {
    std::lock_guard lock(_mutex);
    return _requests.size();
}

Answer TestServer::next_answer() {
    std::lock_guard lock(_mutex);
    // With nothing prepared, a plain 200.
    if (_answers.empty()) return Answer{};
    const Answer answer = _answers.front();
    _answers.pop_front();
    return answer;
}

void TestServer::serve() {
    while (!_stop) {
        if (!readable(_listener, WAIT_MS)) continue;
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        handle(connection);
        close(connection);
    }
}

// A request that does not arrive whole is neither recorded nor answered, and uses up no prepared
// answer.
void TestServer::handle(int connection) {
    std::string data;
    std::size_t head_end = std::string::npos;
    std::size_t wanted = 0;
    // Counts rounds, not measured time: 2000 / 20 allows 100 of them, whether or not data came.
    for (int waited = 0; waited < READ_LIMIT_MS && !_stop; waited += WAIT_MS) {
        if (!readable(connection, WAIT_MS)) continue;
        char chunk[4096];
        const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
        if (got <= 0) return;  // the client gave up before sending a whole request
        data.append(chunk, static_cast<std::size_t>(got));
        // Searches all data so far, because the blank line may be split between two reads.
        if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos) {
            const RecordedRequest head = parse_head(data.substr(0, head_end));
            const auto length = head.headers.find("content-length");
            // The 4 is the blank line itself. A head of 100 bytes with Content-Length 7 needs 100
            // + 4 + 7 = 111 bytes; without that header there is no body.
            wanted = head_end + 4 + (length == head.headers.end() ? 0 : std::stoul(length->second));
        }
        if (head_end != std::string::npos && data.size() >= wanted) break;
    }
    if (head_end == std::string::npos || data.size() < wanted) return;

    RecordedRequest request = parse_head(data.substr(0, head_end));
    request.body = data.substr(head_end + 4, wanted - head_end - 4);
    {
        // Recorded before the answer goes out, so a client that has its answer finds the request
        // in requests(). The block ends the lock before next_answer() takes the same mutex, which
        // would otherwise deadlock.
        std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
    }
    const Answer answer = next_answer();
    if (answer.stall) {
        // Say nothing until the client hangs up or the test ends.
        char chunk[256];
        while (!_stop) {
            if (readable(connection, WAIT_MS) && recv(connection, chunk, sizeof chunk, 0) <= 0) return;
        }
        return;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reason(answer.status) + "\r\n";
    if (answer.endless) {
        // No Content-Length, so the body lasts until the connection closes.
        reply += "Content-Type: application/json\r\nConnection: close\r\n\r\n";
        // MSG_NOSIGNAL turns a client's hang-up into an error result; otherwise SIGPIPE could end
        // the test program.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        const std::string chunk(16384, ' ');
        // Stops at 1 GiB, or 65,536 chunks, if the client never hangs up.
        for (std::size_t sent = 0; sent < (std::size_t{1} << 30) && !_stop; sent += chunk.size()) {
            if (send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) break;
            _endless_sent += chunk.size();
        }
        return;
    }
    // A client that followed this would not report the 302 itself.
    if (answer.status == 302) reply += "Location: http://127.0.0.1:1/elsewhere\r\n";
    reply += "Content-Type: application/json\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

ClosedPort::ClosedPort() {
    _socket = bound_socket(_port);
}

ClosedPort::~ClosedPort() {
    // Gives the port back to the system.
    close(_socket);
}

std::string ClosedPort::url() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

}  // namespace tumbra::test
