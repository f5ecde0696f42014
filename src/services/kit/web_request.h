#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/http.h"

namespace toepoke {

/// The kit's JSON requests, a module. They share a time-out, a header and one way to cancel them all.
class WebRequest : public Object {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  /// Seconds; no request lasts longer, whatever its own time-out.
  int Timeout = 10;
  std::vector<std::pair<std::string, std::string>> header;

  static HttpRequest JsonRequest(std::string method, std::string url, std::string content);

  void Put(std::string url, std::string content, Handler onSuccess = {}, Handler onError = {});
  void Post(std::string url, std::string content, Handler onSuccess = {}, Handler onError = {});
  Task<HttpResponse> PutAsync(std::string url, std::string content);
  Task<HttpResponse> PostAsync(std::string url, std::string content);

  /// Calls one of the handlers, unless the request is cancelled.
  Task<> SendAndCache(HttpRequest request, Handler onSuccess, Handler onError);
  Task<HttpResponse> SendAndCacheAsync(HttpRequest request);

  /// Every request under way ends with a cancellation; later ones are not affected.
  void CancelAll() { _cancellationSource.reset(); }

 private:
  std::unique_ptr<Object> _cancellationSource;
};

}  // namespace toepoke
