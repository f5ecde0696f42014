/*
 * Answers HTTP requests on the loopback interface from one background thread. The thread accepts a
 * connection, reads and records its request, then replies and closes, or keeps the connection
 * waiting while held. The mutex guards the hold flag and the recorded requests, which the test's
 * own thread also touches.
 */
#include "support/engine_loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace toepoke {
namespace {

// Without the length field the head alone is a whole request. With it, a head that ends at 60 and
// a length of 5 need 60 + 4 + 5 = 69 bytes.
bool IsWhole(const std::string& request) {
  constexpr std::string_view kLength = "Content-Length: ";
  const size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == request.npos) return false;
  const size_t field = request.find(kLength);
  return field == request.npos ||
         request.size() >= headEnd + 4 + std::strtoul(&request[field + kLength.size()], nullptr, 10);
}

std::string ReadRequest(int connection) {
  std::string request;
  char block[4096];
  while (!IsWhole(request)) {
    const ssize_t count = read(connection, block, sizeof block);
    if (count <= 0) break;
    request.append(block, count);
  }
  return request;
}

// A client that has hung up gives false here; without MSG_NOSIGNAL it would raise SIGPIPE, which
// by default ends the process.
bool Send(int connection, const std::string& bytes) {
  return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer) : _answer(std::move(answer)) {
  setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  _socket = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port, which getsockname then writes back.
  if (bind(_socket, generic, size) != 0 || listen(_socket, 8) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on loopback");
  }
  _port = ntohs(address.sin_port);
  _thread = std::jthread([this](std::stop_token stop) { Serve(stop); });
}

LoopbackServer::~LoopbackServer() {
  // Assigning an empty thread stops and joins the old one, so Serve has left the socket before it
  // is closed.
  _thread = {};
  close(_socket);
}

std::string LoopbackServer::RefusingUrl() { return LoopbackServer({}).url(); }

std::string LoopbackServer::url() const { return fmt::format("http://127.0.0.1:{}", _port); }

void LoopbackServer::Hold(bool held) {
  const std::lock_guard lock(_mutex);
  _isHeld = held;
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::Serve(const std::stop_token& stop) {
  std::vector<int> waiting;
  while (!stop.stop_requested()) {
    pollfd listening{_socket, POLLIN, 0};
    if (poll(&listening, 1, 2) > 0) {
      waiting.push_back(accept(_socket, nullptr, nullptr));
      std::string request = ReadRequest(waiting.back());
      const std::lock_guard lock(_mutex);
      _requests.push_back(std::move(request));
    }
    // The lock ends with this statement, so a slow reply keeps neither Hold nor requests waiting.
    if (const std::lock_guard lock(_mutex); _isHeld) continue;
    for (const int connection : std::exchange(waiting, {})) Reply(connection);
  }
  for (const int connection : waiting) close(connection);
}

// No length is sent, so closing the connection is what marks the end of the body.
void LoopbackServer::Reply(int connection) const {
  bool isOpen = Send(connection, fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n\r\n", _answer.status));
  for (int i = 0; isOpen && i < _answer.repeats; ++i) isOpen = Send(connection, _answer.body);
  close(connection);
}

}  // namespace toepoke
