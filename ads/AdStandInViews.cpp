#include "ads/AdStandInViews.h"

#include <cmath>
#include <string>

#include "ads/ConsentManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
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
  if (auto* b = _ButtonClose.get(); b && !b->gameObject()->activeSelf() && (elapsed_ >= CloseAfter || finished_)) {
    b->gameObject()->SetActive(true);
  }
  ShowCountdown();
}

void AdStandInView::ShowCountdown() {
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
  eng::Ref<ConsentDialogView> self(this);
  if (auto* b = _ButtonAgree.get()) b->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Answer(true);
    });
  if (auto* b = _ButtonDecline.get()) b->onClick.AddListener([self] {
      if (auto* v = self.get()) v->Answer(false);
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

void ConsentDialogView::Answer(bool agreed) {
  if (answered_) return;
  answered_ = true;
  if (auto* sc = SceneSound()) agreed ? sc->Button() : sc->Cancel();
  for (auto* b : {_ButtonAgree.get(), _ButtonDecline.get(), _ButtonPrivacy.get()})
    if (b) b->interactable = false;
  if (_Hidden) _Hidden->Hide();
  else eng::GameObject::Destroy(gameObject());
  if (OnAnswer) OnAnswer(agreed);
}
