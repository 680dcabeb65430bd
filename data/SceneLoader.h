#pragma once
// The one place that turns a SceneType into a scene load.
#include <string>

#include "data/Enums.h"

class SceneLoader {
 public:
  /// Asks the engine to load the scene of the type at the end of the frame. A
  /// value outside the scene table logs "LoadSceneError." and loads nothing.
  static void LoadScene(SceneType SType);
  /// "MainScene", "CollectScene", "EndingScene", "CommentScene"; empty outside the table.
  static std::string SceneName(SceneType SType);
};
