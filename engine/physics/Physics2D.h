#pragma once
// The game-facing face of 2D physics: gravity, the layer collision matrix and
// overlap queries, on the physics world of the current engine.
//
// World units are metres (1 unit = 100 reference pixels). The world steps at
// the engine's fixed step (0.02 s) with fixed iteration counts, in the
// FixedStep stage: after every FixedUpdate, objects moved by code are
// teleported, the world steps, bodies write their poses back to their
// objects, then contacts are delivered (Collision2D.h).
//
// Layers are the GameObject's `layer` (0..31). Two colliders interact unless
// their layers' collision is ignored in the matrix; queries take a mask of
// layers (bit n = layer n).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {

class Collider2D;

/// Names of the physics layers (project-wide) and masks built from them.
class LayerMask {
 public:
  /// Every layer.
  static constexpr int AllLayers = -1;
  /// Names a layer (0..31); layer 0 is "Default".
  static void SetLayerName(int layer, std::string name);
  /// The layer of a name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  /// The name of a layer ("" when unnamed or out of range).
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string_view> names);
};

class Physics2D {
 public:
  /// Gravity of the world, world units/s².
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  /// Whether collisions between layers a and b are ignored (symmetric).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  /// Whether queries see trigger colliders (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);

  /// The collider under a world point on the mask's layers (nearest in z
  /// first, i.e. the lowest z), or null.
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::AllLayers);
  /// A collider overlapping the circle on the mask's layers, or null.
  static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = LayerMask::AllLayers);
  /// Every collider overlapping the circle on the mask's layers.
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   int layerMask = LayerMask::AllLayers);
  /// As OverlapCircleAll, into a vector the caller keeps (cleared first); returns the count.
  static int OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results,
                                   int layerMask = LayerMask::AllLayers);

  /// Teleports bodies whose objects were moved by code and applies layer and
  /// scale changes now (queries and the step do this themselves).
  static void SyncTransforms();
};

}  // namespace eng
