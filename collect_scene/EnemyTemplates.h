#pragma once
// The templates of the collect scene's characters: one row of data per enemy
// kind (its frames, animator, body, behaviour and where it comes from), the
// robot's gears, the scrap of a fallen boss, bonus parts and presents.
//
// A new kind is a new row in kEnemyRows (EnemyTemplates.cpp) with its
// animator controller in assets/animations/collect_scene/; a kind that moves
// in a new way also names a new Rig, built in BuildEnemy.
#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/Math.h"

namespace EnemyTemplates {

/// The template name of a kind's enemy ("CollectScene/Enemy/WirelessMouse").
std::string TemplateName(CharactorType kind);
/// The template name of a present's pick-up ("CollectScene/PresentItem/Kuma").
std::string PresentTemplateName(PresentType type);

/// How a kind is put together.
enum class Rig {
  Mouse,      ///< hops (AI_WirelessMouse), the plain animation component
  Human,      ///< walks (AI_Human), people's animation and collisions
  RobotBoss,  ///< stands and launches gears (AI_Robot), hit zones, tag "Boss"
  Gear,       ///< thrown by a robot boss, rolls to the door
  Scrap,      ///< a fallen boss's debris: down from the start
};

struct EnemyRow {
  CharactorType kind;
  Rig rig;
  /// Animator controller, relative to assets/animations/.
  const char* controller;
  /// The sprite the template starts with (its animator changes it).
  const char* sprite;
  /// Where the copy stands when it is made.
  eng::Vec2 spawn;
  /// Collider box (world units) and its offset from the object's origin.
  eng::Vec2 size, offset;
  float mass, drag, friction;
};

/// The row of a kind (null when the kind has no template yet).
const EnemyRow* Row(CharactorType kind);

/// Registers every template of this file with the engine; returns their names.
std::vector<std::string> Register();

}  // namespace EnemyTemplates
