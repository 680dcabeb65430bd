#include "main_scene/ScrollView_MainSceneCR.h"

#include "engine/GameObject.h"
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
  if (!_ButtonHiddenControllers.empty()) return;
  std::vector<HiddenController*> found;
  for (auto& child : gameObject()->children()) child->GetComponentsInChildren(found, true);
  for (auto* h : found) _ButtonHiddenControllers.emplace_back(h);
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
  if (!_IsShowing || !ScrollRect_Me) return;
  const float y = ScrollRect_Me->verticalNormalizedPosition();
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
  SetShown(Image_Cursol_Up.get(), false);
  SetShown(Image_Cursol_Down.get(), false);
  Cascade(false);
}

void ScrollView_MainSceneCR::SwitchShowing() {
  if (_IsShowing) Hide();
  else Show();
}
