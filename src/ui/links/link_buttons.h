#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/ui/pointer.h"

namespace toepoke {

/// Opens the link under the finger in the label of its object, whose id is its address.
class HyperLinkOpener : public Behaviour, public ui::IPointerClickHandler {
 public:
  void OnPointerClick(ui::PointerEvent& event) override;

 private:
  void Awake() override;
};

/// From assets/config/links.json. A page without an address gets no button.
struct LinkSettings {
  std::string privacyPolicyUrl;
  std::string eulaUrl;
  /// The e-mail address that answers questions about a player's data.
  std::string privacyContact;
  FIELDS(privacyPolicyUrl, eulaUrl, privacyContact);
};

/// Writes the policy, the terms and the address for questions about data into the label of its object, each
/// as a link, and opens the one under the finger.
class PolicyLinksLabel : public HyperLinkOpener {
 public:
  void Inject(LinkSettings& links) { _links = &links; }

 private:
  void Start() override;

  LinkSettings* _links = nullptr;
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
