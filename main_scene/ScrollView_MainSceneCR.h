#pragma once
// ScrollView_MainSceneCR: the main menu, a scroll view of sliding entries.
// Show() brings the entries in one after another, _IntervalForButtonAction
// apart; Hide() sends them out in the same order. While it shows, the up and
// down arrows tell whether there is more list above or below. An entry takes
// taps only while the menu shows and the entry has slid fully in.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Animator;
class Button;
class Image;
class ScrollRect;
}  // namespace eng
class HiddenController;
class SoundCR;

class ScrollView_MainSceneCR : public eng::Component {
 public:
  /// Seconds between two entries coming in or going out.
  float _IntervalForButtonAction = 0.1f;
  eng::Ref<SoundCR> _SC;
  eng::Ref<eng::Image> Image_Cursol_Up;
  eng::Ref<eng::Image> Image_Cursol_Down;
  eng::Ref<eng::ScrollRect> ScrollRect_Me;

  bool IsShowing() const { return _IsShowing; }
  void SetShowingAtStart(bool showing) { _IsShowing = showing; }
  void Show();
  void Hide();
  void SwitchShowing();

  /// The menu entries (collected on first use).
  const std::vector<eng::Ref<HiddenController>>& Entries();

  void Start() override;
  void Update() override;

 private:
  void Collect();
  void Cascade(bool show);

  std::vector<eng::Ref<HiddenController>> _ButtonHiddenControllers;
  // Per entry, in the same order: its button and its slide animator (either may be null).
  std::vector<eng::Ref<eng::Button>> _EntryButtons;
  std::vector<eng::Ref<eng::Animator>> _EntryAnimators;
  bool _IsShowing = false;
};
