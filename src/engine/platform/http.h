#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace toepoke {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::string body = "";
  std::vector<std::pair<std::string, std::string>> headers = {};
  /// For the whole exchange, by the machine's clock.
  double timeoutSeconds = 10;
  /// A longer answer is cut off and counts as a failure.
  size_t maxResponseBytes = 1 << 20;
};

struct HttpResponse {
  /// 0 when no whole answer came.
  int status = 0;
  std::string body;
  /// Why the request failed, a status outside 200..299 included; empty if it did not.
  std::string error;
  double seconds = 0;

  bool ok() const { return error.empty(); }
};

/// HTTP and HTTPS, off the main thread.
class Http {
 public:
  /// Failure is told in the response, not thrown. The transfer is abandoned when the task is cancelled or
  /// `owner` is gone.
  static Task<HttpResponse> Send(Owner owner, HttpRequest request);

  static int sentCount();
  static int pendingCount();
};

}  // namespace toepoke
