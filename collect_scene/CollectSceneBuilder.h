#pragma once
// Builds the collect scene: the lab's door at the left of the field, the
// stomach device with its mouth at the right, the thunder launcher along the
// bottom, the gauges at the top, and the templates the controller copies.
#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace CollectSceneBuilder {
/// Registers the scene "CollectScene", its templates, sorting layers and physics layers.
void Register();
/// The name of every template Register made (enemies, effects, texts, panels).
const std::vector<std::string>& TemplateNames();
/// Builds the scene's objects (the engine calls it when the scene loads).
void Build(eng::Scene& scene);
}  // namespace CollectSceneBuilder
