#pragma once
// A rectangle collider, centred on the object's origin plus the offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  /// Width and height, local units (default 1 x 1).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s);

 protected:
  void BuildPieces(std::vector<Piece>& out) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
