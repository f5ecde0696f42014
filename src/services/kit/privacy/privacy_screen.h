#pragma once

#include "engine/scene/behaviour.h"
#include "services/kit/privacy/privacy_services.h"

namespace toepoke {

namespace GUI {
class Window;
}
namespace ui {
class Button;
class Text;
class Toggle;
}  // namespace ui

/// The two windows of the privacy module: the request for consent, and the settings.
class PrivacyScreen : public Behaviour, public IPrivacyUIManager {
 public:
  struct Switches {
    Ref<ui::Toggle> ads;
    Ref<ui::Toggle> analytics;

    ConsentChoices choices() const;
    void Show(ConsentChoices choices) const;
  };

  struct Request {
    Ref<GUI::Window> window;
    Ref<ui::Text> text;
    Switches switches;
    Ref<ui::Button> acceptAll;
    /// Takes the switches as they stand; they start off.
    Ref<ui::Button> confirm;
  };

  struct Settings {
    Ref<GUI::Window> window;
    /// Either this or `content` shows.
    Ref<GameObject> waiting;
    Ref<GameObject> content;
    /// Either these or `openPlatform` show.
    Ref<GameObject> switchRows;
    Switches switches;
    Ref<ui::Button> openPlatform;
    Ref<ui::Button> requestData;
    /// Asks first: the data goes only after `confirmDelete`, which `deleteQuestion` holds.
    Ref<ui::Button> deleteData;
    Ref<GameObject> deleteQuestion;
    Ref<ui::Button> confirmDelete;
    /// What the last of those did.
    Ref<GameObject> requestedNotice;
    Ref<GameObject> deletedNotice;
    Ref<ui::Text> identifiers;
  };

  Request request;
  Settings settings;
  /// Each is given the kits' names, linked to their policies.
  std::vector<Ref<ui::Text>> kitLists;

  void Initialize(const std::vector<PrivacyEntry>& listedKits) override;
  void SetTexts(const std::string& texts) override;
  void ShowConsentRequest(std::function<void(ConsentChoices)> onAnswer) override;
  void ShowSettings(PrivacySettingsView view) override;
  void ShowWaiting(std::function<void()> onClosed) override;

 private:
  void Awake() override;
  void Answer(ConsentChoices choices);
  void OpenSettings(bool isWaiting);
  void ShowNotice(Ref<GameObject> notice) const;

  std::function<void(ConsentChoices)> _onAnswer;
  PrivacySettingsView _view;
  std::string _serverText;
};

}  // namespace toepoke
