#pragma once
// A scene object: a name, a tag, a physics layer, a transform, components and
// children. Objects are owned by their parent (or by their scene when they
// are roots); Destroy takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace eng {

class Scene;

class GameObject : public Object {
 public:
  /// Creates an object under `parent`, or as a root of the active scene when null.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  /// Requests destruction of the object, its children and components at the end of the frame.
  static void Destroy(GameObject* obj);
  /// Finds an active object by name in the active scene and the kept objects (depth first).
  static GameObject* Find(std::string_view name);
  /// Finds the first active object with the tag.
  static GameObject* FindWithTag(std::string_view tag);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  /// Physics layer, 0..31.
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);
  bool IsDestroying() const { return destroying_; }

  GameObject* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t i) const { return children_[i].get(); }
  /// Moves this object under `newParent` (null: a root of its scene). With
  /// `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  /// Puts this object last among its siblings (drawn on top in the UI).
  void SetAsLastSibling();
  int SiblingIndex() const;
  /// Finds a descendant by a path of child names, "Panel/Button_OK".
  GameObject* FindPath(std::string_view path) const;
  /// Finds a descendant (any depth, inactive ones included) by name.
  GameObject* FindDescendant(std::string_view name) const;
  /// Whether `ancestor` is this object or one of its parents.
  bool IsChildOf(const GameObject* ancestor) const;
  /// Path of names from the root, "Canvas/Panel/Button".
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  /// First component of type T on this object or a descendant.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    GetComponents<T>(out);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Destroys one component at the end of the frame.
  static void DestroyComponent(Component* c);

 private:
  friend class Scene;
  friend class Engine;
  GameObject(std::string name, Scene* scene);
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool nowActive);
  void SetSceneRecursive(Scene* s);
  /// Takes this object out of its parent's children or its scene's roots and
  /// hands over its ownership (null when neither holds it).
  std::unique_ptr<GameObject> ReleaseFromOwner();
  /// The first object of the trees in `list` (depth first) that `match`es,
  /// passing over objects being destroyed and, unless asked, inactive ones
  /// with everything below them.
  template <class Match>
  static GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& list, bool includeInactive,
                            const Match& match) {
    for (auto& o : list) {
      if (o->destroying_ || (!includeInactive && !o->active_)) continue;
      if (match(*o)) return o.get();
      if (GameObject* f = FindIn(o->children_, includeInactive, match)) return f;
    }
    return nullptr;
  }

  Transform transform_{this};
  bool active_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class I>
I* FindReceiver(GameObject* target) {
  return target ? target->GetComponent<I>() : nullptr;
}

}  // namespace eng
