/*
 * Turns a method, a URL and a JSON body into an HTTP request and sends it, handing the response to
 * callbacks or returning it as a task. Both styles end in SendAndCacheAsync, which adds the shared
 * headers, caps the time-out and ties the request to one cancellation object. The callback style
 * awaits that same task, so the same limits hold for both.
 */
#include "services/kit/web_request.h"

#include "services/kit/marlet_log.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::COMMON, "WebRequest"};

}  // namespace

HttpRequest WebRequest::JsonRequest(std::string method, std::string url, std::string content) {
  return {.url = std::move(url),
          .method = std::move(method),
          .body = std::move(content),
          .headers = {{"Content-Type", "application/json"}}};
}

void WebRequest::Put(std::string url, std::string content, Handler onSuccess, Handler onError) {
  SendAndCache(JsonRequest("PUT", std::move(url), std::move(content)), std::move(onSuccess),
               std::move(onError));
}

void WebRequest::Post(std::string url, std::string content, Handler onSuccess, Handler onError) {
  SendAndCache(JsonRequest("POST", std::move(url), std::move(content)), std::move(onSuccess),
               std::move(onError));
}

Task<HttpResponse> WebRequest::PutAsync(std::string url, std::string content) {
  return SendAndCacheAsync(JsonRequest("PUT", std::move(url), std::move(content)));
}

Task<HttpResponse> WebRequest::PostAsync(std::string url, std::string content) {
  return SendAndCacheAsync(JsonRequest("POST", std::move(url), std::move(content)));
}

Task<> WebRequest::SendAndCache(HttpRequest request, Handler onSuccess, Handler onError) {
  const Task<HttpResponse> sending = SendAndCacheAsync(std::move(request));
  const HttpResponse response = co_await sending;
  // An empty handler converts to false, so a caller may leave out either one.
  if (const Handler& handler = response.ok() ? onSuccess : onError) handler(response);
}

Task<HttpResponse> WebRequest::SendAndCacheAsync(HttpRequest request) {
  // CancelAll drops this object and the next request makes a new one, which is why later requests
  // are untouched.
  if (!_cancellationSource) _cancellationSource = std::make_unique<Object>();
  request.headers.insert(request.headers.end(), header.begin(), header.end());
  // With the default cap, a request asking for 30 seconds gets 10, and one asking for 5 keeps 5.
  request.timeoutSeconds = std::min<double>(request.timeoutSeconds, Timeout);

  const Task<HttpResponse> sending = Http::Send(*_cancellationSource, request);
  co_await PromiseYieldInstruction(sending);
  if (sending.IsCancelled()) kLog.Debug("asyncOperation got canceled {}", request.url);
  co_return sending.Result();
}

}  // namespace toepoke
