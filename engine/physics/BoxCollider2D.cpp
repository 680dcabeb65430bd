/*
 * Describes a rectangle as one four-corner convex piece centred on the origin.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::SetSize(Vec2 s) {
  size_ = s;
  ShapeChanged();
}

void BoxCollider2D::BuildPieces(std::vector<Piece>& out) const {
  // Absolute values make a size of (-2, 1) the same box as (2, 1).
  float hx = std::fabs(size_.x) / 2, hy = std::fabs(size_.y) / 2;
  Piece p;
  p.count = 4;
  p.points[0] = {-hx, -hy};
  p.points[1] = {hx, -hy};
  p.points[2] = {hx, hy};
  p.points[3] = {-hx, hy};
  out.push_back(p);
}

}  // namespace eng
