#pragma once
// A polygon collider from one outline of points (either winding). A convex
// outline of up to 8 points is one shape; a larger or concave outline is cut
// into convex pieces that act as one collider (one Enter per contact).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  /// The outline, local units (default: a unit square).
  const std::vector<Vec2>& points() const { return points_; }
  /// Sets the outline. Fewer than 3 points, or a self-overlapping outline
  /// that cannot be cut, logs an error and leaves the shape empty.
  void SetPoints(std::vector<Vec2> points);

 protected:
  void BuildPieces(std::vector<Piece>& out) const override;

 private:
  void Decompose();
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<Piece> pieces_;
  bool decomposed_ = false;
};

}  // namespace eng
