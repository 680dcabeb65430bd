/*
 * Maps a scene type to the engine's scene name and requests that load, using an empty name as the
 * sign of an unknown type.
 */
#include "data/SceneLoader.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

std::string SceneLoader::SceneName(SceneType SType) {
  switch (SType) {
    case SceneType::MainScene: return "MainScene";
    case SceneType::CollectScene: return "CollectScene";
    case SceneType::EndingScene: return "EndingScene";
    case SceneType::CommentScene: return "CommentScene";
  }
  // Reached by values cast from outside the enumerators, as the switch has no default.
  return {};
}

void SceneLoader::LoadScene(SceneType SType) {
  const std::string name = SceneName(SType);
  if (name.empty()) {
    eng::Log::Error("LoadSceneError.");
    return;
  }
  eng::SceneManager::LoadScene(name);
}
