/*
 * Describes a circle as a single piece; the base class applies offset, scale and the radius's
 * absolute value.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CircleCollider2D::BuildPieces(std::vector<Piece>& out) const {
  Piece p;
  p.circle = true;
  p.radius = radius_;
  out.push_back(p);
}

}  // namespace eng
