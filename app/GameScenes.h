#pragma once
// Registers the game's scenes with the engine and picks the first one.
#include "engine/driver/Options.h"

namespace eng {
class Engine;
class Display;
}  // namespace eng

namespace GameScenes {
/// Registers every scene and the engine modules the game uses.
void Install(eng::Engine& engine, eng::Display& display, const eng::Options& options);
/// Loads the first scene.
void Start(eng::Engine& engine);
}  // namespace GameScenes
