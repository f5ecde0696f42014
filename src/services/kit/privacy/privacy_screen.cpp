/*
 * Drives the consent request and the settings window, and reports what the player does through
 * callbacks. Awake wires the controls once; the listeners then work on whatever `_view` or
 * `_onAnswer` holds at that moment, so each Show method stores its callbacks before it opens a
 * window. Waiting and settings share one window and swap its contents.
 */
#include "services/kit/privacy/privacy_screen.h"

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/windows/window.h"

namespace toepoke {

ConsentChoices PrivacyScreen::Switches::choices() const { return {ads->isOn(), analytics->isOn()}; }

// Setting the toggles with notification would run the listeners from Awake, and filling in stored
// choices would pass for a change by the player.
void PrivacyScreen::Switches::Show(ConsentChoices choices) const {
  ads->SetIsOnWithoutNotify(choices.ads);
  analytics->SetIsOnWithoutNotify(choices.analytics);
}

void PrivacyScreen::Initialize(const std::vector<PrivacyEntry>& listedKits) {
  std::string names;
  for (const auto& [name, url] : listedKits) {
    // The comma goes in only once there is text before it, so the list neither starts nor ends
    // with one.
    names += names.empty() ? "" : ", ";
    names += url.empty() ? name : fmt::format("<link=\"{}\">{}</link>", url, name);
  }
  for (const Ref<ui::Text>& list : kitLists) list->text(names);
}

void PrivacyScreen::SetTexts(const std::string& texts) { _serverText = texts; }

void PrivacyScreen::ShowConsentRequest(std::function<void(ConsentChoices)> onAnswer) {
  _onAnswer = std::move(onAnswer);
  if (!_serverText.empty()) request.text->text(_serverText);
  // Both switches go back to off for each request, so confirming without touching them refuses
  // both.
  request.switches.Show({});
  request.window->Open();
}

void PrivacyScreen::ShowSettings(PrivacySettingsView view) {
  _view = std::move(view);
  settings.switches.Show(_view.choices);
  // The listeners call `update` and `openPlatformSettings` unchecked, and an empty std::function
  // throws; hiding the control without a callback keeps it out of reach.
  settings.switchRows->SetActive(static_cast<bool>(_view.update));
  settings.openPlatform->gameObject().SetActive(static_cast<bool>(_view.openPlatformSettings));
  settings.identifiers->text(_view.isTrackingAnswered ? _view.vendorId + "<br>" + _view.advertisingId
                                                      : _view.vendorId);
  // An empty reference matches none of the three notices, so all are hidden.
  ShowNotice({});
  OpenSettings(/*isWaiting=*/false);
}

void PrivacyScreen::ShowWaiting(std::function<void()> onClosed) {
  _view = {};
  _view.onClosed = std::move(onClosed);
  OpenSettings(/*isWaiting=*/true);
}

void PrivacyScreen::Awake() {
  request.acceptAll->onClick.Add(this, [this] { Answer({.ads = true, .analytics = true}); });
  request.confirm->onClick.Add(this, [this] { Answer(request.switches.choices()); });

  for (const Ref<ui::Toggle>& toggle : {settings.switches.ads, settings.switches.analytics}) {
    toggle->onValueChanged.Add(this, [this] { _view.update(settings.switches.choices()); });
  }
  settings.openPlatform->onClick.Add(this, [this] { _view.openPlatformSettings(); });
  settings.requestData->onClick.Add(this, [this] {
    _view.requestDataAccess();
    ShowNotice(settings.requestedNotice);
  });
  settings.deleteData->onClick.Add(this, [this] { ShowNotice(settings.deleteQuestion); });
  settings.confirmDelete->onClick.Add(this, [this] {
    _view.deleteData();
    settings.switches.Show({});
    ShowNotice(settings.deletedNotice);
  });
  settings.window->Closed().Add(this, [this] {
    // The callback is taken out before it runs: it runs once per view, and a new view that it
    // opens keeps its own callback.
    if (const auto onClosed = std::exchange(_view.onClosed, {})) onClosed();
  });
}

void PrivacyScreen::Answer(ConsentChoices choices) {
  request.window->Close();
  // Emptied before the call, so a second press does nothing and the callback may ask again.
  if (const auto onAnswer = std::exchange(_onAnswer, {})) onAnswer(choices);
}

void PrivacyScreen::OpenSettings(bool isWaiting) {
  settings.waiting->SetActive(isWaiting);
  settings.content->SetActive(!isWaiting);
  // Going from waiting to settings leaves the open window in place and changes only its contents.
  if (!settings.window->IsActive()) settings.window->Open();
}

void PrivacyScreen::ShowNotice(Ref<GameObject> notice) const {
  for (const Ref<GameObject>& one :
       {settings.requestedNotice, settings.deletedNotice, settings.deleteQuestion}) {
    one->SetActive(one == notice);
  }
}

}  // namespace toepoke
