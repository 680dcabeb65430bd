#pragma once
// TextValueCR: a floating number ("+500", "-9999") that its template's
// animation lifts, fades and removes.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Text;
}

class TextValueCR : public eng::Component {
 public:
  eng::Ref<eng::Text> _Text;
  /// Shows the value with its sign.
  void NewValue(float Value);
};
