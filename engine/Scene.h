#pragma once
// A scene: a named set of root objects. The engine shows one scene at a time;
// objects marked with SceneManager::DontDestroyOnLoad live in a scene of
// their own that is never unloaded.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// Finds an object by a path from a root, "Canvas/Panel/Button".
  GameObject* FindPath(std::string_view path) const;
  /// Finds an object by name anywhere in the scene (inactive ones only when asked).
  GameObject* Find(std::string_view name, bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::unique_ptr<GameObject> Release(GameObject* root);
  void Adopt(std::unique_ptr<GameObject> root);
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
