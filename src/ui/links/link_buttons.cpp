/*
 * Turns clicks into opened addresses, taken from the injected `LinkSettings`, a field or the link
 * under the pointer. The policy label writes its link tags in `Start`, and the inherited
 * `OnPointerClick` then resolves clicks on them.
 */
#include "ui/links/link_buttons.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/common/open_url.h"
#include "services/kit/marlet_pennon.h"

namespace toepoke {

// A text that is no raycast target would not receive the pointer's clicks.
void HyperLinkOpener::Awake() { GetComponent<ui::Text>()->raycastTarget = true; }

void HyperLinkOpener::OnPointerClick(ui::PointerEvent& event) {
  if (const auto address = GetComponent<ui::Text>()->LinkAt(event.position)) OpenURL::Open(*address);
}

void PolicyLinksLabel::Start() {
  std::vector<std::string> links;
  const auto add = [&links](const std::string& address, std::string_view name) {
    if (!address.empty()) links.push_back(fmt::format("<link=\"{}\">{}</link>", address, name));
  };
  add(_links->privacyPolicyUrl, "Privacy policy");
  add(_links->eulaUrl, "Terms of use");
  // Tested here because the prefix makes the string non-empty, which would get past the check in
  // `add`.
  if (!_links->privacyContact.empty()) add("mailto:" + _links->privacyContact, _links->privacyContact);
  GetComponent<ui::Text>()->text(fmt::format("{}", fmt::join(links, "<br>")));
  gameObject().SetActive(!links.empty());
}

void EULAButton::OnClick() { OpenURL::Open(_links->eulaUrl); }

void PrivacyPolicyButton::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [this] { OpenURL::Open(_links->privacyPolicyUrl); });
  if (_links->privacyPolicyUrl.empty()) gameObject().SetActive(false);
}

void OpenMoreGamesLink::ShowURL() { OpenURL::Open(urlToShow); }

void ShowPrivacyPolicyButtonBehaviour::Awake() {
  GetComponent<ui::Button>()->onClick.Add(this, [] { MarletPennon::ShowGDPRSettings(); });
}

}  // namespace toepoke
