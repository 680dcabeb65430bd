/*
 * Ties the animation cue name "DestroySelf" to a method that destroys the component's own object.
 */
#include "services/DestroySelfController.h"

#include "engine/GameObject.h"

const eng::CueTable<DestroySelfController>& DestroySelfController::Cues() {
  static const eng::CueTable<DestroySelfController> table{
      {"DestroySelf", &DestroySelfController::DestroySelf},
  };
  return table;
}

void DestroySelfController::DestroySelf() { eng::GameObject::Destroy(gameObject()); }
