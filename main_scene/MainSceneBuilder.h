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
/// Names of the templates the scene uses.
inline constexpr const char* kTemplates[] = {
    "MainScene/Fukidashi",       "MainScene/Fukidashi_Square", "MainScene/PanelQA",
    "MainScene/FukidashiButton", "MainScene/ButtonBack",       "MainScene/ButtonHideMainMenu",
    "MainScene/ModeTitle",       "MainScene/Guage",            "MainScene/TextValue",
    "MainScene/FadeOut",         "MainScene/OpeningTitle",     "MainScene/TextTapToStart",
    "MainScene/Text_Love_Up",    "MainScene/Text_Love_Down",   "MainScene/Text_Parts_Up",
    "MainScene/Text_Parts_Down", "MainScene/PanelCredit",
    "MainScene/BubbleBig",       "MainScene/BubbleSmall",
};
}  // namespace MainSceneBuilder
