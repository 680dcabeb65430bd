#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::unique_ptr<GameObject> Scene::Release(GameObject* root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == root) {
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
    if (GameObject* f = r->FindPath(path.substr(slash + 1))) return f;
  }
  return nullptr;
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name,
                   bool includeInactive) {
  for (auto& o : list) {
    if (o->IsDestroying() || (!includeInactive && !o->activeSelf())) continue;
    if (o->name == name) return o.get();
    if (GameObject* f = FindIn(o->children(), name, includeInactive)) return f;
  }
  return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  return FindIn(roots_, name, includeInactive);
}

}  // namespace eng
