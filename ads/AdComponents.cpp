/*
 * Ties the class names and field names that template data uses to the C++ types and their member
 * pointers, so the engine can build these components and fill in their references.
 */
#include "ads/AdComponents.h"

#include "ads/AdStandInViews.h"
#include "ads/ConsentManager.h"
#include "engine/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/HiddenController.h"

void RegisterAdComponents(eng::ComponentTypes& types) {
  types.Add<ConsentManager>("ConsentManager");
  types.Add<ButtonPrivacyCR>("ButtonPrivacyCR");
  // Seconds and CloseAfter from the template are only a starting point: StandInRewardedAd::Show
  // overwrites both on the new instance.
  types.Add<AdStandInView>("AdStandInView")
      .Field("_TextCountdown", &AdStandInView::_TextCountdown)
      .Field("_TextNotice", &AdStandInView::_TextNotice)
      .Field("_ButtonClose", &AdStandInView::_ButtonClose)
      .Field("_RewardBadge", &AdStandInView::_RewardBadge)
      .Field("_Countdown", &AdStandInView::_Countdown)
      .Field("_Hidden", &AdStandInView::_Hidden)
      .Field("Seconds", &AdStandInView::Seconds)
      .Field("CloseAfter", &AdStandInView::CloseAfter);
  // OnAnswer has no entry because it is a callback set from code, not data.
  types.Add<ConsentDialogView>("ConsentDialogView")
      .Field("_ButtonAgree", &ConsentDialogView::_ButtonAgree)
      .Field("_ButtonDecline", &ConsentDialogView::_ButtonDecline)
      .Field("_ButtonPrivacy", &ConsentDialogView::_ButtonPrivacy)
      .Field("_Card", &ConsentDialogView::_Card)
      .Field("SettleSeconds", &ConsentDialogView::SettleSeconds)
      .Field("_Hidden", &ConsentDialogView::_Hidden);
}
