#pragma once
// A circle collider. A non-uniform scale uses the larger axis for the radius.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  /// Radius, local units (default 0.5).
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void BuildPieces(std::vector<Piece>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
