/*
 * Tests points in two spaces: the clip in screen pixels, the rectangle in own units.
 */
#include "engine/ui/Graphic.h"

namespace eng {

bool Graphic::Hit(Vec2 p) const {
  if (placement_.pass < 0) return false;
  if (placement_.clipped && !placement_.clip.Contains(p)) return false;
  return placement_.rect.Contains(placement_.toScreen.Inverse().Apply(p));
}

}  // namespace eng
