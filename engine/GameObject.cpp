/*
 * Keeps the tree of scene objects, their ownership and their active state. Each object is held by
 * one unique_ptr, in its parent's children or its scene's roots, and moving it between owners
 * means moving that pointer. Destroy calls only queue a request; the engine carries it out at the
 * end of the frame. Activation changes run down the tree through PropagateActive, where
 * enabledCalled_ keeps OnEnable and OnDisable paired. Creating objects and attaching components
 * need a current Engine.
 */
#include "engine/GameObject.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace eng {

GameObject::GameObject(std::string n, Scene* scene) : name(std::move(n)), scene_(scene) {}

// Unregistering nulls the component's registry slot, so the engine's loops skip it instead of
// following a dangling pointer. For one the engine has already ended, the index is -1 and the call
// does nothing.
GameObject::~GameObject() {
  // Components first (they may look at their children in destructors), then children.
  for (auto& c : components_)
    if (Engine::Exists()) Engine::Current().UnregisterComponent(c.get());
  components_.clear();
  children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine& e = Engine::Current();
  Scene* scene = parent ? parent->scene_ : &e.activeScene();
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<GameObject> obj(new GameObject(std::move(name), scene));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    scene->Adopt(std::move(obj));
  }
  return raw;
}

void GameObject::Destroy(GameObject* obj) {
  if (obj) Engine::Current().RequestDestroy(obj);
}

void GameObject::DestroyComponent(Component* c) {
  if (c) Engine::Current().RequestDestroy(c);
}

GameObject* GameObject::Find(std::string_view name) {
  Engine& e = Engine::Current();
  if (GameObject* o = e.activeScene().Find(name)) return o;
  return e.keptScene().Find(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Engine& e = Engine::Current();
  auto hasTag = [tag](const GameObject& o) { return o.tag == tag; };
  if (GameObject* o = FindIn(e.activeScene().roots(), false, hasTag)) return o;
  return FindIn(e.keptScene().roots(), false, hasTag);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

// Callbacks follow the effective state, not the flag. Under an inactive parent, switching on sets
// active_ but before and after are both false, so nothing fires until the parent is activated.
void GameObject::SetActive(bool on) {
  if (active_ == on) return;
  bool before = activeInHierarchy();
  active_ = on;
  bool after = activeInHierarchy();
  if (before != after) PropagateActive(after);
}

void GameObject::PropagateActive(bool nowActive) {
  // Indexed because a callback may add components and reallocate the vector. The flag is set
  // before each callback, so a nested activation change cannot deliver the same one twice.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !c->enabled_) continue;
    if (nowActive && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    } else if (!nowActive && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  // A child switched off itself was inactive before and stays so, hence its whole subtree is
  // skipped.
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  Engine::Current().RegisterComponent(raw);
  raw->awoken_ = true;
  raw->Awake();
  // Awake may have disabled the component, deactivated the object or toggled it so that OnEnable
  // already ran, so everything is checked again here.
  if (!raw->destroyed_ && raw->enabled_ && activeInHierarchy() && !raw->enabledCalled_) {
    raw->enabledCalled_ = true;
    raw->OnEnable();
  }
}

void GameObject::SetSceneRecursive(Scene* s) {
  scene_ = s;
  for (auto& ch : children_) ch->SetSceneRecursive(s);
}

std::unique_ptr<GameObject> GameObject::ReleaseFromOwner() {
  if (!parent_) return scene_ ? scene_->Release(this) : nullptr;
  auto& sib = parent_->children_;
  for (auto it = sib.begin(); it != sib.end(); ++it)
    if (it->get() == this) {
      // Moved out before the erase, which would otherwise delete the object. A caller that drops
      // the result deletes it.
      std::unique_ptr<GameObject> held = std::move(*it);
      sib.erase(it);
      return held;
    }
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // IsChildOf counts the object itself, so self-parenting is refused too; either case would make
  // an ownership cycle.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: cannot move '" + name + "' under its own descendant");
    return;
  }
  // Taken before the move, while the old parent still applies.
  bool wasActive = activeInHierarchy();
  Vec3 worldPos = transform_.position();
  float worldRot = transform_.rotation();
  Vec2 worldScale = transform_.lossyScale();

  std::unique_ptr<GameObject> self = ReleaseFromOwner();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    SetSceneRecursive(newParent->scene_);
  } else {
    Scene* target = scene_ ? scene_ : &Engine::Current().activeScene();
    target->Adopt(std::move(self));
  }

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec2 ps = newParent ? newParent->transform_.lossyScale() : Vec2{1, 1};
    // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent scale cannot be
    // divided by, so the world scale is used as it is.
    transform_.localScale.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
    transform_.localScale.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
  }
  bool isActive = activeInHierarchy();
  if (wasActive != isActive) PropagateActive(isActive);
}

void GameObject::SetAsLastSibling() {
  auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < sib.size(); ++i) {
    if (sib[i].get() == this) {
      auto self = std::move(sib[i]);
      sib.erase(sib.begin() + static_cast<long>(i));
      sib.push_back(std::move(self));
      return;
    }
  }
}

int GameObject::SiblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

// "Panel/Button_OK" first matches "Panel", then searches its children for "Button_OK". The first
// sibling with a matching name is taken without backtracking, inactive ones included. An empty
// path gives null.
GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name == part && !ch->destroying_) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDescendant(std::string_view n) const {
  return FindIn(children_, true, [n](const GameObject& o) { return o.name == n; });
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Starts with the root's own name, whereas FindPath expects names from below the object it is
// called on.
std::string GameObject::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

}  // namespace eng
