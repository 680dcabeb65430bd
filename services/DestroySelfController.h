#pragma once
// DestroySelfController: removes its object. Bound to the last moment of an
// object's hide animation (the cue "DestroySelf"), so a panel, bubble or
// effect copy goes away once it has finished disappearing.
#include "engine/Component.h"
#include "engine/anim/Cue.h"

class DestroySelfController : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(DestroySelfController)
 public:
  /// Destroys the object this component is on (at the end of the frame).
  void DestroySelf();
};
