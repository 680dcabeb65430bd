#pragma once
// Checks a controller against the object it will run on, so that a test can
// load every controller with its template and fail on a broken contract
// between code and animation data:
// - every parameter a condition names is declared, and the comparison fits its type;
// - no Any State transition fires again and again: one whose conditions stay
//   true (no trigger) must not re-enter its state, and its state must not
//   hand over to another without testing the same parameter;
// - every event's target object exists and some component of it offers the
//   cue (ENG_CUES), taking an argument of the kind the event gives;
// - every curve's target exists and, for colour, sprite and fill keys, has an
//   IAnimatable (an IAnimatableRect for UI rect keys).
// With no object only the controller's own checks are made.
// Each problem is one line naming the controller, the state and what is wrong.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

class GameObject;

std::vector<std::string> ValidateController(const AnimatorController& controller, const GameObject* root);
/// The checks of one clip played by an animator on `root`; `context` prefixes each line.
void ValidateClip(const AnimationClip& clip, const GameObject& root, const std::string& context,
                  std::vector<std::string>& problems);

}  // namespace eng
