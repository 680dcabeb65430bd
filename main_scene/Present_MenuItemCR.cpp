/*
 * Shows one present on a card and passes the wish to give it on to the scene. SetNowType() redraws
 * title, description, picture and button from the player's data. A press on the button goes
 * through the listener added in Start() to the event receiver, which PresentCR hands over when it
 * creates the card.
 */
#include "main_scene/Present_MenuItemCR.h"

#include <algorithm>

#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SoundCR.h"

namespace {
// The silhouette is opaque black, so an unknown present shows only its outline.
const eng::Color kFull{1, 1, 1, 1}, kSilhouette{0, 0, 0, 1};
const eng::Color kGive{0, 1, 1, 1}, kDisabled{0.69f, 0.69f, 0.69f, 1};
}  // namespace

void Present_MenuItemCR::SetNowType(PresentType PType) {
  _NowType = PType;
  UpdateShowing();
}

void Present_MenuItemCR::UpdateShowing() {
  const PresentType P = _NowType;
  DataController& dc = DataController::instance();
  eng::Text* caption = _ButtonPresent ? _ButtonPresent->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
  // The button's image and its caption take the same tint, so the two do not differ between
  // states.
  auto setButton = [&](bool enabled, const eng::Color& tint, const char* text) {
    if (_ButtonPresent) {
      _ButtonPresent->interactable = enabled;
      if (auto* img = _ButtonPresent->gameObject()->GetComponent<eng::Image>()) img->color = tint;
    }
    if (caption) {
      caption->SetText(text);
      caption->color = tint;
    }
  };

  if (Constants::IsDoneOrOwnPresent(P)) {
    if (_TextTitle) _TextTitle->SetText(Constants::GetPresentItemName(P));
    if (_TextDescription) _TextDescription->SetText(Constants::GetPresentItemDescription(P));
    if (_TextHatena) _TextHatena->SetActive(false);
    if (_ImageItem) _ImageItem->color = kFull;
    const auto& held = dc.ListPresent();
    // The held list is checked before the given flag, so a present in the list can be given
    // whatever its flag says. One no longer held reads as given if its flag is set, and as
    // disposed of otherwise.
    if (std::find(held.begin(), held.end(), P) != held.end()) {
      setButton(true, kGive, "プレゼントする");
    } else {
      setButton(false, kDisabled,
                dc.IsFlagIsOn(Constants::GetGameflagByPresentType(P)) ? "プレゼントずみ" : "処分しました");
    }
  } else {
    if (_TextTitle) _TextTitle->SetText("???");
    if (_TextDescription) _TextDescription->SetText("???");
    if (_TextHatena) _TextHatena->SetActive(true);
    if (_ImageItem) _ImageItem->color = kSilhouette;
    setButton(false, kDisabled, "持っていません");
  }
  // Count is no present and has no picture to set.
  if (_ImageItem && P != PresentType::Count) _ImageItem->SetSprite(Constants::GetPresentItemFileName(P));
}

void Present_MenuItemCR::Start() {
  if (!_ButtonPresent) return;
  // The listener holds a reference it tests first, so a press after the card is gone does nothing.
  eng::Ref<Present_MenuItemCR> self(this);
  _ButtonPresent->onClick.AddListener([self] {
    if (self) self->ButtonPushed_Present();
  });
}

void Present_MenuItemCR::ButtonPushed_Present() {
  if (SC) SC->ButtonLong();
  auto* r = eng::FindReceiver<IReceiveMainSceneEvent>(EventReceiver.get());
  // Without a receiver the method leaves before the buttons are disabled, so the card can still be
  // pressed.
  if (!r) {
    eng::Log::Info(kCantHandle);
    return;
  }
  // One hand-over per card: the panel closes with the giving sequence.
  DisableAllButtons();
  r->PresentItem(_NowType);
}
