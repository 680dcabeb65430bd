#pragma once
// ButtonInteractiveCR: lets an animation lock and unlock one button.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Cue.h"

namespace eng {
class Button;
}

class ButtonInteractiveCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(ButtonInteractiveCR)
 public:
  eng::Ref<eng::Button> _TargetButton;
  void ButtonIntaractiveTrue();
  void ButtonIntaractiveFalse();
};

/// The main scene's camera marker; it has no behaviour.
class Camera_MainSceneCR : public eng::Component {};
