#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toepoke {

/// An HTTP server on 127.0.0.1 that gives every request the same answer.
class LoopbackServer {
 public:
  struct Answer {
    int status = 200;
    std::string body = "";
    /// The body is sent this many times over.
    int repeats = 1;
  };

  explicit LoopbackServer(Answer answer);
  ~LoopbackServer();

  /// An address at which connections are refused.
  static std::string RefusingUrl();

  std::string url() const;
  /// While held it reads requests but leaves them hanging.
  void Hold(bool held);
  /// Each whole, from the request line to the body.
  std::vector<std::string> requests() const;

 private:
  void Serve(const std::stop_token& stop);
  void Reply(int connection) const;

  Answer _answer;
  int _socket = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  bool _isHeld = false;
  std::vector<std::string> _requests;
  std::jthread _thread;
};

}  // namespace toepoke
