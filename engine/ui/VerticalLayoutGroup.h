#pragma once
// Stacks the active children of its object from the top down, with padding
// and spacing; each child keeps its own height (sizeDelta.y) and is either
// stretched to the inner width or keeps its width, aligned left, centre or
// right. With fitContentHeight the object's own height becomes that of the
// stack (the content of a scroll view grows with its list).
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectTransform;

class VerticalLayoutGroup : public UIBehaviour {
 public:
  Kind kind() const override { return Kind::LayoutGroup; }
  enum class Align { Left, Center, Right };

  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float spacing = 0;
  Align childAlignment = Align::Center;
  bool controlChildWidth = true;
  /// Content size fitter: the own height follows the children.
  bool fitContentHeight = false;

  /// Height of the stack with padding, canvas units.
  float PreferredHeight() const;
  /// Sets the own height (when fitting) before the object is placed.
  void FitOwnHeight(RectTransform& self, float parentHeight) const;
  /// Places the children inside the (already placed) own rectangle.
  void Arrange(RectTransform& self) const;
};

}  // namespace eng
