#pragma once
// Builds the main scene and the templates of its panels, bubbles, gauges and
// effects. The look (sprites, colours, sizes, positions) is tabled in
// MainSceneLayout.h; the motion is animation data under
// assets/animations/main_scene/.
#include <string>

namespace eng {
class Scene;
}

namespace MainSceneBuilder {
/// Registers the scene "MainScene" and its templates.
void Register();
/// Fills a fresh scene (the registered builder).
void Build(eng::Scene& scene);
}  // namespace MainSceneBuilder
