/*
 * Builds the popup that offers a skip ticket, with the prize on rays above a text and a claim
 * button.
 */
#include "content/ui/ticket_screens.h"

#include "progression/skip_tickets/skip_tickets.h"
#include "ui/effects/looping_motion.h"

namespace toepoke {

using namespace theme;

void AddFreeTicketPopup(GameUi& ui) {
  const Popup popup = AddPopup(ui.popups, "FreeSkipit", "FREE_TICKET_TITLE", true, kGold);
  const Widget prize = AddBox(popup.body, "Prize").Size({600, 360});
  AddRays(prize, 520);
  AddIcon(prize, "ticket", 300).Tilt(-8).With<UIScalingAnimation>(1.06f, 0.8f);
  AddParagraph(popup.body, "FREE_TICKET_TEXT", 720);
  auto& gift = popup.window.Add<FreeSkipitPopup>();
  // The claim itself is left to FreeSkipitPopup, which sits on the window and gets the button by
  // this link.
  gift.claimButton =
      AddButton(popup.body, "FreeSkipitClaim", {.label = "FREE_TICKET_CLAIM", .icon = "ticket"});
}

}  // namespace toepoke
