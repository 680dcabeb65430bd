#pragma once
// Scenes are built by name from registered builders. A load requested during
// a frame happens at the end of that frame: every object of the current scene
// is destroyed (OnDestroy called), objects kept with DontDestroyOnLoad stay,
// and the builder of the new scene fills a fresh scene.
#include <functional>
#include <string>

namespace eng {

class Scene;
class GameObject;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  /// Registers (or replaces) the builder of a scene name.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  /// Requests that the named scene replace the current one at the end of the frame.
  /// An unknown name logs an error and the current scene stays.
  static void LoadScene(const std::string& name);
  /// The scene now shown.
  static Scene& ActiveScene();
  /// Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* root);
};

}  // namespace eng
