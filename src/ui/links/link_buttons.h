#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/ui/pointer.h"

namespace toepoke {

/// From assets/config/links.json. A page without an address gets no button.
struct LinkSettings {
  std::string privacyPolicyUrl;
  std::string eulaUrl;
  FIELDS(privacyPolicyUrl, eulaUrl);
};

/// Opens the link under the finger in the label of its object, whose id is its address.
class HyperLinkOpener : public Behaviour, public ui::IPointerClickHandler {
 public:
  void OnPointerClick(ui::PointerEvent& event) override;

 private:
  void Awake() override;
};

/// Hides itself on waking. Whoever shows it again binds `OnClick`.
class EULAButton : public Behaviour {
 public:
  void Inject(LinkSettings& links) { _links = &links; }
  void OnClick();

 private:
  void Awake() override { gameObject().SetActive(false); }

  LinkSettings* _links = nullptr;
};

class PrivacyPolicyButton : public Behaviour {
 public:
  void Inject(LinkSettings& links) { _links = &links; }

 private:
  void Awake() override;

  LinkSettings* _links = nullptr;
};

class OpenMoreGamesLink : public Behaviour {
 public:
  std::string urlToShow;

  void ShowURL();
};

/// Makes the button of its object open the publisher's privacy settings.
class ShowPrivacyPolicyButtonBehaviour : public Behaviour {
  void Awake() override;
};

/// Keeps hold of the browser promotion, for whoever shows it.
class ShowGoogleChromeBanner : public Behaviour {
 public:
  Ref<GameObject> googleChromePromotion;
};

}  // namespace toepoke
