/*
 * Owns the root objects of a scene, hands them over or takes them in, and finds objects by path or
 * by name.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defined here because destroying the roots needs the full GameObject type.
Scene::~Scene() = default;

std::unique_ptr<GameObject> Scene::Release(GameObject* root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == root) {
      // Moved out first, so the erase drops an empty pointer and not the object.
      auto held = std::move(*it);
      roots_.erase(it);
      return held;
    }
  }
  return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->SetSceneRecursive(this);
  roots_.push_back(std::move(root));
}

GameObject* Scene::FindPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name != first || r->IsDestroying()) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name, so a miss below one goes on to the next.
    if (GameObject* f = r->FindPath(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  return GameObject::FindIn(roots_, includeInactive, [name](const GameObject& o) { return o.name == name; });
}

}  // namespace eng
