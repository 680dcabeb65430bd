#pragma once
// Registers the game's scenes with the engine and picks the first one.

namespace GameScenes {
/// Points the engine at the game's assets and registers every scene.
void Install();
/// Loads the first scene.
void Start();
}  // namespace GameScenes
