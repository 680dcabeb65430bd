/*
 * Static front for layers, physics settings and overlap queries. Apart from the mask arithmetic
 * and argument checks, the work is passed to PhysicsWorld::Current(), so names, gravity and the
 * collision matrix belong to whichever engine is current at the call. The three circle queries
 * share CircleQuery and differ only in how they hand back its list.
 */
#include "engine/physics/Physics2D.h"

#include <array>

#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

// Layer names belong to the current engine's world, as the collision matrix does.
std::array<std::string, 32>& LayerNames() { return PhysicsWorld::Current().layerNames; }

// Layers are bit positions in a 32-bit mask, hence 0 to 31. The setters do nothing after a failed
// check.
bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < 32) return true;
  Log::Error(std::string(what) + ": layer " + std::to_string(layer) + " is not between 0 and 31");
  return false;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
  if (ValidLayer(layer, "SetLayerName")) LayerNames()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
  // Without this test an empty name would match the first layer that has no name. If two layers
  // share a name, the lower number wins.
  if (name.empty()) return -1;
  auto& names = LayerNames();
  for (int i = 0; i < 32; ++i)
    if (names[i] == name) return i;
  return -1;
}

// A layer out of range gives an empty string without logging an error.
std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : ""; }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int>(mask);
}

Vec2 Physics2D::gravity() {
  b2Vec2 g = PhysicsWorld::Current().world().GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Current().world().SetGravity(b2Vec2(g.x, g.y)); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
  PhysicsWorld::Current().SetLayersCollide(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
  // An invalid layer logs an error and reads as "not ignored".
  if (!ValidLayer(a, "GetIgnoreLayerCollision") || !ValidLayer(b, "GetIgnoreLayerCollision")) return false;
  return !PhysicsWorld::Current().LayersCollide(a, b);
}

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsWorld::Current().queriesHitTriggers = on; }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  return PhysicsWorld::Current().OverlapPoint(b2Vec2(point.x, point.y), layerMask);
}

namespace {
void CircleQuery(Vec2 center, float radius, int layerMask, std::vector<Collider2D*>& out) {
  // Cleared before the check, so a negative radius leaves an empty list, not old results.
  out.clear();
  if (radius < 0) {
    Log::Error("OverlapCircle: negative radius");
    return;
  }
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform xf;
  // The circle keeps its own centre at zero; the transform places it in the world.
  xf.Set(b2Vec2(center.x, center.y), 0);
  PhysicsWorld::Current().Overlap(circle, xf, layerMask, out);
}
}  // namespace

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
  // Kept between calls so that repeated queries reuse its memory. The result is simply the first
  // hit listed, not necessarily the nearest.
  static std::vector<Collider2D*> scratch;
  CircleQuery(center, radius, layerMask, scratch);
  return scratch.empty() ? nullptr : scratch.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  CircleQuery(center, radius, layerMask, out);
  return out;
}

int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results, int layerMask) {
  // Replaces the caller's earlier contents but reuses the vector's capacity, so it allocates only
  // when the hits outgrow it.
  CircleQuery(center, radius, layerMask, results);
  return static_cast<int>(results.size());
}

void Physics2D::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace eng
