/*
 * Serves HTTP on one background thread, handling one connection at a time: it reads the request,
 * takes the next queued answer, and stores the events only when that answer is 200. The test
 * thread starts and stops the server and reads the results. The mutex guards the answer queue and
 * the stored events, while the stop flag and request count are atomic. Waits are short polls, so a
 * stop request is noticed quickly.
 */
#include "tests/engine/analytics/test_collector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace analytics_tests {
namespace {

// False on a timeout and also on a poll error. A closed peer counts as readable, and the following
// recv then reports it.
bool readable(int fd, int milliseconds) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, milliseconds) > 0;
}

// The whole request: headers, then Content-Length bytes of body. Empty when the client left.
std::string readRequestBody(int connection, const std::atomic<bool>& stopping) {
  std::string data;
  std::size_t headerEnd = std::string::npos;
  std::size_t length = 0;
  char buffer[4096];
  while (!stopping) {
    // With headers ending at offset 120 and a length of 50, the request is complete at 174 bytes:
    // 120, 4 for the blank line, and 50.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length)
      return data.substr(headerEnd + 4, length);
    if (!readable(connection, 50)) continue;
    ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    data.append(buffer, static_cast<std::size_t>(got));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      std::string headers = data.substr(0, headerEnd);
      // Header names are case-insensitive, so the search works on a lowercase copy.
      for (char& c : headers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      std::size_t at = headers.find("content-length:");
      // 15 is the length of "content-length:". stoul skips the space after it and stops at the
      // line end. Without the header the length stays 0 and the body comes back empty.
      if (at != std::string::npos) length = std::stoul(headers.substr(at + 15));
    }
  }
  return {};
}

void answer(int connection, const char* status) {
  std::string reply = std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  // MSG_NOSIGNAL keeps a client that has already gone from killing the test process with SIGPIPE.
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
}

}  // namespace

TestCollector::TestCollector() { start(); }

TestCollector::~TestCollector() { stop(); }

// The first call binds port 0, so the system picks a free port. Later calls reuse the stored
// number, which keeps address() valid across a restart. Call stop() before starting again, because
// assigning to a running thread ends the process.
void TestCollector::start() {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port_));
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 8) != 0) {
    close(listener);
    throw std::runtime_error(std::string("test collector cannot listen: ") + std::strerror(errno));
  }
  socklen_t size = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  listener_ = listener;
  stopping_ = false;
  thread_ = std::thread([this, listener] { serve(listener); });
}

void TestCollector::stop() {
  if (listener_ < 0) return;
  stopping_ = true;
  // Join first, so the thread is done with the descriptor before it is closed.
  thread_.join();
  close(listener_);
  listener_ = -1;
}

void TestCollector::queueAnswers(std::vector<Answer> answers) {
  std::lock_guard lock(mutex_);
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

std::vector<nlohmann::json> TestCollector::accepted() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

void TestCollector::serve(int listener) {
  while (!stopping_) {
    if (!readable(listener, 20)) continue;
    int connection = accept(listener, nullptr, nullptr);
    if (connection < 0) continue;
    handle(connection);
    close(connection);
  }
}

void TestCollector::handle(int connection) {
  std::string body = readRequestBody(connection, stopping_);
  // A connection without a body is not counted and uses up no queued answer.
  if (body.empty()) return;
  ++requests_;
  Answer next = Answer::Ok;
  {
    std::lock_guard lock(mutex_);
    if (!answers_.empty()) {
      next = answers_.front();
      answers_.pop_front();
    }
  }
  if (next == Answer::ServerError) return answer(connection, "500 Internal Server Error");
  if (next == Answer::Silence) {
    // Took the batch, never answers: the client times out and must send it again.
    char peek = 0;
    while (!stopping_ && !(readable(connection, 50) && recv(connection, &peek, 1, MSG_PEEK) <= 0)) {
    }
    return;
  }
  // Parsing without exceptions yields a non-object for bad JSON, which stores nothing but is still
  // answered 200.
  nlohmann::json batch = nlohmann::json::parse(body, nullptr, false);
  {
    // Events are stored before the reply goes out, so a client that has seen 200 can count on
    // accepted() holding them.
    std::lock_guard lock(mutex_);
    if (batch.is_object() && batch.contains("events")) {
      for (auto& event : batch["events"]) accepted_.push_back(event);
    }
  }
  answer(connection, "200 OK");
}

}  // namespace analytics_tests
