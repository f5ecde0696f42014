/*
 * Sends each HTTP request on a thread of its own through libcurl, which is loaded while the game
 * runs. `Http::Send` hands the request to the `Transfers` module, whose thread runs one `Transfer`
 * to its end; `Deliver` looks for finished threads in the input phase and resolves their promises
 * there, not on the thread that did the work. Giving up runs the other way: the coroutine's
 * `StopOnExit` sets a stop source, and the transfer's loop sees it between polls.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <future>
#include <memory>
#include <stop_token>

#include "engine/core/engine.h"

namespace toepoke {
namespace {

/// How soon a transfer notices that it was abandoned.
constexpr int kPollMilliseconds = 20;

/// The HTTP library, loaded by the first request: with the TLS libraries that it brings it would keep 5 MiB
/// of pages resident from the start, and a game that names no server never sends one.
struct Curl {
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_cleanup) multiCleanup;

  /// Null, and `error` says why, when the library or one of its functions is missing. Safe on any thread.
  static const Curl* Get() {
    // Made once, with other threads waiting for it, and a failure is kept as well: later requests
    // get the same error and no second attempt.
    static const std::unique_ptr<Curl> loaded = Load();
    return loaded.get();
  }
  static inline std::string error;

 private:
  static std::unique_ptr<Curl> Load() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);  // kept until the process ends
    if (!library) {
      error = fmt::format("The HTTP library cannot be loaded: {}", dlerror());
      return nullptr;
    }
    auto curl = std::make_unique<Curl>();
    bool complete = true;
    const auto find = [&](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      if (!function && complete) error = fmt::format("The HTTP library lacks {}", name);
      complete = complete && function;
    };
    find(curl->easyInit, "curl_easy_init");
    find(curl->easySetopt, "curl_easy_setopt");
    find(curl->easyGetinfo, "curl_easy_getinfo");
    find(curl->easyStrerror, "curl_easy_strerror");
    find(curl->easyCleanup, "curl_easy_cleanup");
    find(curl->slistAppend, "curl_slist_append");
    find(curl->slistFreeAll, "curl_slist_free_all");
    find(curl->multiInit, "curl_multi_init");
    find(curl->multiAddHandle, "curl_multi_add_handle");
    find(curl->multiPerform, "curl_multi_perform");
    find(curl->multiPoll, "curl_multi_poll");
    find(curl->multiInfoRead, "curl_multi_info_read");
    find(curl->multiRemoveHandle, "curl_multi_remove_handle");
    find(curl->multiCleanup, "curl_multi_cleanup");
    return complete ? std::move(curl) : nullptr;
  }
};

template <auto Release>
struct ReleaseWith {
  void operator()(auto* handle) const { (Curl::Get()->*Release)(handle); }
};

/// One exchange. It lives on a thread of its own.
class Transfer {
 public:
  Transfer(const Curl& curl, HttpRequest request)
      : _curl(curl), _request(std::move(request)), _easy(curl.easyInit()) {
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl takes 0 as no limit, so a timeout that rounds down to 0, such as 0.0004 s, becomes 1
    // ms; 10 s gives 10000.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.timeoutSeconds * 1000)));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up that hangs
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (_request.method != "GET") {
      Set(CURLOPT_CUSTOMREQUEST, _request.method.c_str());
      // Curl does not copy the body and is told its size, so the bytes must stay in `_request`,
      // and zeros among them are sent like the rest.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
      Set(CURLOPT_POSTFIELDS, _request.body.data());
    }
    for (const auto& [name, value] : _request.headers) {
      _headers.reset(_curl.slistAppend(_headers.release(), (name + ": " + value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  HttpResponse Run(const std::stop_token& stop) {
    const CURLcode result = Exchange(stop);
    long status = 0;
    _curl.easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _curl.easyGetinfo(_easy.get(), CURLINFO_TOTAL_TIME, &_response.seconds);
    if (result != CURLE_OK) {
      _response.body.clear();
      _response.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : _curl.easyStrerror(result);
    } else {
      _response.status = static_cast<int>(status);
      // Redirects are not followed, so 301 gives 3 and is an error like 404, with its body kept;
      // 204 gives 2 and is none.
      if (status / 100 != 2) _response.error = fmt::format("HTTP status {}", status);
    }
    return std::move(_response);
  }

 private:
  void Set(CURLoption option, auto value) { _curl.easySetopt(_easy.get(), option, value); }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than were offered makes curl end with `CURLE_WRITE_ERROR`, which `Run`
    // words as an answer that is too long. A body of exactly the limit passes.
    if (transfer._response.body.size() + count > transfer._request.maxResponseBytes) return 0;
    transfer._response.body.append(bytes, count);
    return count;
  }

  CURLcode Exchange(const std::stop_token& stop) {
    const std::unique_ptr<CURLM, ReleaseWith<&Curl::multiCleanup>> multi(_curl.multiInit());
    _curl.multiAddHandle(multi.get(), _easy.get());
    int running = 1;
    // Polling returns at the first activity or after 20 ms, so a stop is seen soon even when the
    // server is silent.
    while (!stop.stop_requested() && _curl.multiPerform(multi.get(), &running) == CURLM_OK && running) {
      _curl.multiPoll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = _curl.multiInfoRead(multi.get(), &queued);
    // No message means that the loop ended before the transfer did. The result is copied out first
    // because removing the handle ends the message's life.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    _curl.multiRemoveHandle(multi.get(), _easy.get());
    return result;
  }

  const Curl& _curl;
  HttpRequest _request;
  HttpResponse _response;
  std::unique_ptr<curl_slist, ReleaseWith<&Curl::slistFreeAll>> _headers;
  // Declared last so that it goes first: curl may use the headers and the body until the handle is
  // cleaned up.
  std::unique_ptr<CURL, ReleaseWith<&Curl::easyCleanup>> _easy;
};

/// Keeps each transfer's thread until it ends, so that abandoning one never waits for it.
class Transfers : public Object {
 public:
  Transfers() { OnPhase(Phase::Input).Add(this, &Transfers::Deliver); }
  ~Transfers() override {
    // All are told to stop before `_pending` goes, since each future waits in its destructor for
    // its thread: they wind down together, not one after another.
    for (Pending& pending : _pending) pending.stop.request_stop();
  }

  Task<HttpResponse> Start(HttpRequest request, std::stop_source stop) {
    ++_sentCount;
    auto run = [request = std::move(request), token = stop.get_token()] {
      const Curl* curl = Curl::Get();
      return curl ? Transfer(*curl, request).Run(token) : HttpResponse{.error = Curl::error};
    };
    // `launch::async` is needed: a deferred call would never report `ready` to `Deliver`.
    _pending.push_back({std::move(stop), std::async(std::launch::async, std::move(run)), {}});
    return _pending.back().answer.task();
  }

  int sentCount() const { return _sentCount; }
  int pendingCount() const { return static_cast<int>(_pending.size()); }

 private:
  struct Pending {
    std::stop_source stop;
    std::future<HttpResponse> response;
    Promise<HttpResponse> answer;
  };

  void Deliver() {
    for (size_t i = 0; i < _pending.size();) {
      if (_pending[i].response.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ++i;
        continue;
      }
      // Taken out of the list before it is resolved, because what that sets off may call `Start`
      // and move the elements. The next one slides into place `i`, so `i` stays.
      Pending done = std::move(_pending[i]);
      _pending.erase(_pending.begin() + i);
      done.answer.Resolve(done.response.get());
    }
  }

  std::vector<Pending> _pending;
  int _sentCount = 0;
};

struct StopOnExit {
  std::stop_source source;
  ~StopOnExit() { source.request_stop(); }
};

}  // namespace

Task<HttpResponse> Http::Send(Owner, HttpRequest request) {
  // Lives in the coroutine's frame, so it also fires when the frame is destroyed early. The copy
  // given to `Start` shares its stop state.
  StopOnExit stop;
  const Task<HttpResponse> answer = Module<Transfers>().Start(std::move(request), stop.source);
  co_return co_await answer;
}

int Http::sentCount() { return Module<Transfers>().sentCount(); }

int Http::pendingCount() {
  const Transfers* transfers = FindModule<Transfers>();
  return transfers ? transfers->pendingCount() : 0;
}

}  // namespace toepoke
