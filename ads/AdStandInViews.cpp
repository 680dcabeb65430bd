#include "ads/AdStandInViews.h"

#include <cmath>
#include <string>

#include "ads/ConsentManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {

SoundCR* SceneSound() {
  if (auto* o = eng::SceneManager::ActiveScene().Find("SoundController")) return o->GetComponent<SoundCR>();
  return nullptr;
}

}  // namespace

// --- the ad ----------------------------------------------------------------------------------

void AdStandInView::Start() {
  if (auto* b = _ButtonClose.get()) {
    b->gameObject()->SetActive(false);
    // Held by a Ref: if the listener runs after this component is gone, it does nothing.
    eng::Ref<AdStandInView> self(this);
    b->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Close();
    });
  }
  if (auto* badge = _RewardBadge.get()) badge->SetActive(false);
  if (auto* sc = SceneSound()) sc->Opening();
  ShowCountdown();
}

void AdStandInView::Update() {
  if (closed_) return;
  elapsed_ += eng::Time::unscaledDeltaTime();
  if (!finished_ && elapsed_ >= Seconds) {
    finished_ = true;
    if (auto* badge = _RewardBadge.get()) badge->SetActive(true);
    if (auto* ring = _Countdown.get()) ring->SetActive(false);
    if (auto* sc = SceneSound()) sc->LevelUp();
    if (OnFinished) OnFinished();
  }
  // finished_ also opens the button, so a CloseAfter longer than Seconds cannot keep it hidden:
  // with Seconds 5 and CloseAfter 8 it appears at 5 s.
  if (auto* b = _ButtonClose.get(); b && !b->gameObject()->activeSelf() && (elapsed_ >= CloseAfter || finished_)) {
    b->gameObject()->SetActive(true);
  }
  ShowCountdown();
}

void AdStandInView::ShowCountdown() {
  // Rounded up, so with Seconds at 5 the text reads 5 at 0.2 s and 1 at 4.2 s. shownSeconds_
  // starts at -1, which makes the first call write the texts.
  const int left = finished_ ? 0 : static_cast<int>(std::ceil(Seconds - elapsed_));
  if (left == shownSeconds_) return;  // the texts change once a second, not every frame
  shownSeconds_ = left;
  if (_TextCountdown && !finished_) _TextCountdown->SetText(std::to_string(left));
  if (_TextNotice) {
    _TextNotice->SetText(finished_ ? "右上の × で、ゲームにもどります"
                                   : "あと " + std::to_string(left) + " 秒見ると、ごほうびがもらえます");
  }
}

void AdStandInView::Close() {
  if (closed_) return;
  closed_ = true;
  if (auto* sc = SceneSound()) sc->Cancel();
  if (auto* b = _ButtonClose.get()) b->interactable = false;
  if (_Hidden) _Hidden->Hide();  // the hide animation removes the ad
  else eng::GameObject::Destroy(gameObject());
  if (OnClosed) OnClosed();
}

// --- the consent dialog ---------------------------------------------------------------------

void ConsentDialogView::Start() {
  if (auto* sc = SceneSound()) sc->MenuMove();
  eng::Ref<ConsentDialogView> self(this);
  if (auto* b = _ButtonAgree.get()) b->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Answer(Result::Agreed);
    });
  if (auto* b = _ButtonDecline.get()) b->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Answer(Result::Declined);
    });
  if (auto* b = _ButtonPrivacy.get()) {
    eng::Ref<eng::Button> button(b);
    b->onClick.AddListener([button] {
      if (auto* sc = SceneSound()) sc->Button();
      if (auto* bt = button.get())
        if (auto* p = bt->gameObject()->GetComponent<ButtonPrivacyCR>()) p->ButtonPrivacyPushed();
    });
  }
}

void ConsentDialogView::Update() {
  if (answered_) return;
  // The buttons take taps once the card has come to rest, not while it slides in.
  if (!settled_) {
    elapsed_ += eng::Time::unscaledDeltaTime();
    settled_ = elapsed_ >= SettleSeconds;
    // Holds the buttons off each frame until elapsed_ reaches SettleSeconds, and turns them on in
    // that same frame; the block is skipped afterwards.
    for (auto* b : {_ButtonAgree.get(), _ButtonDecline.get(), _ButtonPrivacy.get()})
      if (b) b->interactable = settled_;
  }
  if (!eng::Input::GetMouseButtonDown(0)) return;
  const eng::Vec3 p = eng::Input::mousePosition();
  auto* card = _Card.get();
  // A tap on the card is left to its buttons; without a card no tap counts as Later.
  if (card && !card->screenRect().Contains({p.x, p.y})) Answer(Result::Later);
}

void ConsentDialogView::Answer(Result result) {
  if (answered_) return;
  // Set before anything else, so a second tap during the hide animation cannot report another
  // result.
  answered_ = true;
  if (auto* sc = SceneSound()) result == Result::Agreed ? sc->Button() : sc->Cancel();
  for (auto* b : {_ButtonAgree.get(), _ButtonDecline.get(), _ButtonPrivacy.get()})
    if (b) b->interactable = false;
  if (_Hidden) _Hidden->Hide();
  else eng::GameObject::Destroy(gameObject());
  if (OnAnswer) OnAnswer(result);
}
