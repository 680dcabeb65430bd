/*
 * Writes a number as signed whole text into a label it looks up on first use.
 */
#include "services/TextValueCR.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void TextValueCR::NewValue(float Value) {
  if (!_Text) _Text = gameObject()->GetComponentInChildren<eng::Text>(true);
  if (!_Text) return;
  char buf[32];
  // Cut toward zero: 12.9 gives "+12".
  std::snprintf(buf, sizeof buf, "%s%lld", Value > 0 ? "+" : "", static_cast<long long>(std::trunc(Value)));
  _Text->SetText(buf);
}
