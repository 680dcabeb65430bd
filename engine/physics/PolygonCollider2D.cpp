/*
 * Cuts a polygon outline into convex pieces of at most 8 points. SetPoints marks the cached pieces
 * stale, and BuildPieces runs Decompose only when they are, then appends the cached result.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace eng {
namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn. (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a counter-clockwise triangle; a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  // Cleared before ShapeChanged, so that a rebuild started from there cuts the new outline.
  decomposed_ = false;
  ShapeChanged();
}

void PolygonCollider2D::BuildPieces(std::vector<Piece>& out) const {
  if (!decomposed_) const_cast<PolygonCollider2D*>(this)->Decompose();
  out.insert(out.end(), pieces_.begin(), pieces_.end());
}

void PolygonCollider2D::Decompose() {
  // Set before any failure can return, so a bad outline logs its error once and not at every
  // build.
  decomposed_ = true;
  pieces_.clear();
  const size_t n = points_.size();
  if (n < 3) {
    Log::Error("PolygonCollider2D on '" + (gameObject() ? gameObject()->name : std::string()) +
               "' needs at least 3 points");
    return;
  }
  // Counter-clockwise copy.
  std::vector<Vec2> ring(points_);
  float area = 0;
  for (size_t i = 0; i < n; ++i) area += Cross({0, 0}, ring[i], ring[(i + 1) % n]);
  if (area < 0) std::reverse(ring.begin(), ring.end());

  bool convex = true;
  for (size_t i = 0; i < n && convex; ++i) convex = Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) >= 0;
  if (convex) {
    // A fan of pieces of at most 8 points each.
    for (size_t start = 1; start + 1 < n; start += 6) {
      // Every piece starts at ring[0], and neighbours share an edge. With 10 points the pieces are
      // 0, 1..7 and 0, 7, 8, 9.
      Piece p;
      p.points[p.count++] = ring[0];
      for (size_t i = start; i < n && p.count < 8; ++i) p.points[p.count++] = ring[i];
      pieces_.push_back(p);
    }
    return;
  }

  // Concave: ear clipping into triangles.
  std::vector<Vec2> rest(ring);
  while (rest.size() > 3) {
    const size_t m = rest.size();
    bool cut = false;
    for (size_t i = 0; i < m && !cut; ++i) {
      Vec2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
      if (Cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < m && empty; ++j) {
        if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
        empty = !InTriangle(rest[j], a, b, c);
      }
      if (!empty) continue;
      Piece p;
      p.count = 3;
      p.points[0] = a;
      p.points[1] = b;
      p.points[2] = c;
      pieces_.push_back(p);
      // Dropping the tip leaves an outline with one point fewer, so an L of 6 points ends as 4
      // triangles.
      rest.erase(rest.begin() + static_cast<long>(i));
      cut = true;
    }
    if (!cut) {
      Log::Error("PolygonCollider2D on '" + (gameObject() ? gameObject()->name : std::string()) +
                 "' has an outline that crosses itself");
      pieces_.clear();
      return;
    }
  }
  Piece p;
  p.count = 3;
  for (int i = 0; i < 3; ++i) p.points[i] = rest[i];
  pieces_.push_back(p);
}

}  // namespace eng
