/*
 * Two animation cues, found by name in the cue table, set or clear the interactable flag of the
 * bound button; with no button bound they do nothing.
 */
#include "main_scene/ButtonInteractiveCR.h"

#include "engine/ui/Button.h"

const eng::CueTable<ButtonInteractiveCR>& ButtonInteractiveCR::Cues() {
  static const eng::CueTable<ButtonInteractiveCR> table{
      {"ButtonIntaractiveTrue", &ButtonInteractiveCR::ButtonIntaractiveTrue},
      {"ButtonIntaractiveFalse", &ButtonInteractiveCR::ButtonIntaractiveFalse},
  };
  return table;
}

void ButtonInteractiveCR::ButtonIntaractiveTrue() {
  if (_TargetButton) _TargetButton->interactable = true;
}

void ButtonInteractiveCR::ButtonIntaractiveFalse() {
  if (_TargetButton) _TargetButton->interactable = false;
}
