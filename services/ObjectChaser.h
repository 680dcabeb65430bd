#pragma once
// ObjectChaser: keeps a UI element over a scene object (a pop-up number over
// an enemy). Every frame the target's position goes through the main camera
// to the screen and into the canvas rectangle, and the element is placed
// there, 9 canvas units down and to the left.
#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class GameObject;
}

class ObjectChaser : public eng::Component {
 public:
  /// The scene object to follow.
  eng::Ref<eng::GameObject> _TargetObject;
  /// The object of the canvas rectangle the element lives in (its RectTransform, or the Canvas itself).
  eng::Ref<eng::GameObject> _Transform_Canvas;

  void Update() override;
};
