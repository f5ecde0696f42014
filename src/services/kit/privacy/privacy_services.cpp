#include "services/kit/privacy/privacy_services.h"

#include "engine/core/engine.h"
#include "services/kit/marlet_log.h"
#include "services/kit/web_request.h"

namespace toepoke {
namespace {

constexpr MarletLogTag kLog{MarletLog::Module::PRIVACY, "PrivacyServer"};
// 64 * 1024 is 65,536 bytes; Post sets this limit on every request, including those where only the
// status is read.
constexpr size_t kLargestAnswer = 64 * 1024;

/// An answer that does not say whether GDPR applies is none, lest it be taken for a no.
std::optional<NeedConsent> ParseAnswer(const std::string& text) {
  const std::optional<Json> json = Json::TryParse(text);
  // The type is checked as well as the presence: a text "true" or a null for `is_gdpr` also makes
  // the answer unusable.
  if (!json || !json->Has("is_gdpr") || !(*json)["is_gdpr"].IsBool()) return std::nullopt;
  NeedConsent answer;
  // An error in reading the fields is only logged, and the answer is still returned.
  ReadFields(*json, answer, [](const JsonError& error) { kLog.Debug("{}", error.what()); });
  return answer;
}

class HttpPrivacyServer : public IPrivacyServer {
 public:
  HttpPrivacyServer(std::string url, float timeoutSeconds)
      : _url(std::move(url)), _timeoutSeconds(timeoutSeconds) {}

  Task<std::optional<NeedConsent>> RequestNeedConsent(Json player) override {
    const Task<HttpResponse> sending = Post("/need_consent", player);
    const HttpResponse response = co_await sending;
    const std::optional<NeedConsent> answer = response.ok() ? ParseAnswer(response.body) : std::nullopt;
    if (!answer) kLog.Warning("No answer: {}", response.ok() ? "it could not be read" : response.error);
    co_return answer;
  }

  Task<bool> SendConsent(Json player, ConsentChoices choices) override {
    // The choices travel inside the player's object, under "consent", with one flag each for ads
    // and analytics.
    return Deliver("/consent", player.Set("consent", ToJson(choices)));
  }

  Task<bool> DeleteData(Json player) override { return Deliver("/delete_data", player); }

 private:
  Task<HttpResponse> Post(std::string_view path, const Json& body) const {
    // This is no coroutine: the address and body become strings before it returns, so neither
    // reference is needed while the request runs.
    HttpRequest request = WebRequest::JsonRequest("POST", _url + std::string(path), body.Dump());
    request.timeoutSeconds = _timeoutSeconds;
    request.maxResponseBytes = kLargestAnswer;
    return Module<WebRequest>().SendAndCacheAsync(std::move(request));
  }

  // A coroutine can outlive its caller's arguments. `body` is held by value, while `path` is only
  // a view, so callers must pass text that lasts, as the two literals do.
  Task<bool> Deliver(std::string_view path, Json body) {
    const Task<HttpResponse> sending = Post(path, body);
    const HttpResponse response = co_await sending;
    co_return response.ok();
  }

  std::string _url;
  float _timeoutSeconds;
};

class NoPrivacyServer : public IPrivacyServer {
 public:
  // This is a real answer with every flag false, not the empty optional that stands for a failure.
  Task<std::optional<NeedConsent>> RequestNeedConsent(Json) override { co_return NeedConsent(); }
  Task<bool> SendConsent(Json, ConsentChoices) override { co_return true; }
  Task<bool> DeleteData(Json) override { co_return true; }
};

class LocalConsentPlatform : public IConsentManagementProvider {
 public:
  LocalConsentPlatform(std::string name, Ref<IPrivacyUIManager> screen)
      : _name(std::move(name)), _screen(screen) {}

  std::string name() const override { return _name; }
  Json configuration() const override { return Json::Object().Set("name", _name); }

  void RequestConsent(std::optional<ConsentChoices> known,
                      std::function<void(ConsentChoices)> onAnswer) override {
    // With a known choice the callback runs before this call returns, and no window opens.
    if (known) return onAnswer(*known);
    OpenSettings(std::move(onAnswer));
  }
  void OpenSettings(std::function<void(ConsentChoices)> onChanged) override {
    // The settings reuse the consent request, which is not told the current choices.
    _screen->ShowConsentRequest(std::move(onChanged));
  }

 private:
  std::string _name;
  Ref<IPrivacyUIManager> _screen;
};

}  // namespace

std::shared_ptr<IPrivacyServer> IPrivacyServer::For(const MarletSettings& settings) {
  if (settings.PrivacyServerUrl.empty()) return std::make_shared<NoPrivacyServer>();
  return std::make_shared<HttpPrivacyServer>(settings.PrivacyServerUrl,
                                             settings.PrivacyServerTimeoutInSeconds);
}

std::unique_ptr<IConsentManagementProvider> IConsentManagementProvider::StandIn(
    std::string name, Ref<IPrivacyUIManager> screen) {
  return std::make_unique<LocalConsentPlatform>(std::move(name), screen);
}

}  // namespace toepoke
