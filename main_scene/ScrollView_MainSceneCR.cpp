/*
 * Moves a list of entries in and out and gates their taps. Collect() fills three parallel vectors,
 * and Start(), Entries() and Cascade() each call it, so whichever runs first does the search.
 * Show() and Hide() flip _IsShowing at once and leave the movement to delayed calls, while
 * Update() reads that flag to set taps and arrows.
 */
#include "main_scene/ScrollView_MainSceneCR.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {
void SetShown(eng::Image* image, bool on) {
  if (image && image->gameObject()->activeSelf() != on) image->gameObject()->SetActive(on);
}
}  // namespace

void ScrollView_MainSceneCR::Collect() {
  // An empty list counts as not yet collected. Once an entry has been found, children added later
  // are not picked up.
  if (!_ButtonHiddenControllers.empty()) return;
  std::vector<HiddenController*> found;
  for (auto& child : gameObject()->children()) child->GetComponentsInChildren(found, true);
  for (auto* h : found) {
    _ButtonHiddenControllers.emplace_back(h);
    eng::Button* b = h->gameObject()->GetComponent<eng::Button>();
    // An entry sliding in or out looks as it does in place; it only does not take taps.
    if (b) b->disabledColor = b->normalColor;
    // Pushed even when null: Update() uses one index for both vectors, so a skipped entry would
    // pair the rest wrongly.
    _EntryButtons.emplace_back(b);
    _EntryAnimators.emplace_back(h->gameObject()->GetComponent<eng::Animator>());
  }
}

const std::vector<eng::Ref<HiddenController>>& ScrollView_MainSceneCR::Entries() {
  Collect();
  return _ButtonHiddenControllers;
}

void ScrollView_MainSceneCR::Start() {
  if (!ScrollRect_Me) ScrollRect_Me = gameObject()->GetComponent<eng::ScrollRect>();
  Collect();
  DelayMethod(0.01f, [this] {
    if (ScrollRect_Me) ScrollRect_Me->SetVerticalNormalizedPosition(1);
  });
}

void ScrollView_MainSceneCR::Update() {
  // An entry takes taps only once it has slid fully in, and not once the
  // menu is on its way out.
  for (size_t i = 0; i < _EntryButtons.size(); ++i) {
    eng::Button* b = _EntryButtons[i].get();
    if (!b) continue;
    const eng::Animator* a = _EntryAnimators[i].get();
    // An entry without an animator is ready as soon as the menu shows.
    const bool ready = _IsShowing && (!a || a->IsInState("Shown"));
    if (b->interactable != ready) b->interactable = ready;
  }
  if (!_IsShowing || !ScrollRect_Me) return;
  const float y = ScrollRect_Me->verticalNormalizedPosition();
  // 1 is the top: 0.95 shows only the down arrow, 0.5 both, 0.05 only the up arrow.
  if (y >= 0.9f) {
    SetShown(Image_Cursol_Up.get(), false);
    SetShown(Image_Cursol_Down.get(), true);
  } else {
    SetShown(Image_Cursol_Up.get(), true);
    SetShown(Image_Cursol_Down.get(), y > 0.1f);
  }
}

void ScrollView_MainSceneCR::Cascade(bool show) {
  if (_SC) _SC->MenuMove();
  Collect();
  for (size_t i = 0; i < _ButtonHiddenControllers.size(); ++i) {
    eng::Ref<HiddenController> entry = _ButtonHiddenControllers[i];
    DelayMethod(static_cast<float>(i) * _IntervalForButtonAction, [entry, show] {
      if (!entry) return;
      if (show) entry->Show();
      else entry->Hide();
    });
  }
}

void ScrollView_MainSceneCR::Show() {
  if (_IsShowing) return;
  _IsShowing = true;
  Cascade(true);
}

void ScrollView_MainSceneCR::Hide() {
  if (!_IsShowing) return;
  _IsShowing = false;
  // Update() leaves the arrows alone once _IsShowing is false, so they are put away here.
  SetShown(Image_Cursol_Up.get(), false);
  SetShown(Image_Cursol_Down.get(), false);
  Cascade(false);
}

void ScrollView_MainSceneCR::SwitchShowing() {
  if (_IsShowing) Hide();
  else Show();
}
