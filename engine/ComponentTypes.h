#pragma once
// Component types that templates can create, each with the fields a template
// may set. The engine registers its own (RectTransform, Image, Text, Button,
// Animator, SpriteRenderer, ...); a game registers its components from its
// own code at start-up, on the engine it runs:
//
//   types.Add<GuageCR>("GuageCR")
//       .Field("_ImageGuage", &GuageCR::_ImageGuage)    // a reference: {"object": "Bar"}
//       .Field("MAX_VALUE", &GuageCR::MAX_VALUE)        // a number
//       .Setter("fillAmount", &Image::SetFillAmount)    // through a setter
//       .Call("show", &HiddenController::Show);         // "show": true calls it
//
// A field reader turns the field's JSON value into a ready value once, when
// the template is prepared (sprites, controllers and other templates are
// looked up then, errors are reported then); making a copy only stores the
// ready values. Fields are applied right after their component is added, in
// the order the type registered them (not the order of the file), so a type
// decides which field wins; fields that refer to objects or components of
// the copy are applied once the whole copy exists.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {

class AnimatorController;
struct Sprite;

/// Where a sprite of a template is drawn, which decides the scale it is prepared at.
enum class SpriteUse { UI, World };

/// An object of a template (by its place in the tree) and optionally one of
/// its components (by its place on the object; -1: the first of the field's
/// type); or an object of the scene, by name, found when a copy is made.
struct TemplateRef {
  int node = -1;
  int component = -1;
  std::string sceneObject;
};

/// What a template being prepared offers field readers. Errors name the
/// file, the object and the field.
class TemplateReader {
 public:
  virtual ~TemplateReader() = default;
  virtual void Error(std::string_view what) = 0;
  /// "atlas/Name" or a bare name; null with an error when there is none.
  virtual Sprite* ResolveSprite(std::string_view name, SpriteUse use) = 0;
  /// An animator controller file under the animation root; null with an error when it does not load.
  virtual std::shared_ptr<const AnimatorController> ResolveController(std::string_view path) = 0;
  /// Another template by name ("main_scene/Guage"); an empty one with an error when it does not load.
  virtual Template ResolveTemplate(std::string_view name) = 0;
  /// {"object": "Path/From/Root"} (and "component": "Type"), or {"scene": "Name"}
  /// for an object of the scene; false with an error.
  virtual bool ResolveRef(const nlohmann::json& value, TemplateRef& out) = 0;
};

/// The objects and components of one copy while it is being made.
class TemplateCopy {
 public:
  GameObject* Object(int node) const { return node >= 0 && node < int(objects.size()) ? objects[node] : nullptr; }
  /// The object a reference names (null when a scene object is not there).
  GameObject* Object(const TemplateRef& r) const {
    return r.sceneObject.empty() ? Object(r.node) : GameObject::Find(r.sceneObject);
  }
  /// The component a reference names, as T (null when it is not a T).
  template <class T>
  T* Find(const TemplateRef& r) const {
    GameObject* o = Object(r);
    if (!o) return nullptr;
    if (!r.sceneObject.empty()) return o->GetComponent<T>();
    if (r.component < 0) return o->GetComponent<T>();
    const auto& list = components[r.node];
    return r.component < int(list.size()) ? dynamic_cast<T*>(list[r.component]) : nullptr;
  }
  std::vector<GameObject*> objects;
  std::vector<std::vector<Component*>> components;
};

/// Stores a prepared value into a component of a copy.
using FieldApply = std::function<void(Component&, const TemplateCopy&)>;

/// One settable field of a component type.
struct FieldType {
  std::string name;
  /// Reads the JSON value into `apply`; false (with an error) when it is not valid.
  std::function<bool(const nlohmann::json&, TemplateReader&, FieldApply&)> read;
  /// Applied after the whole copy exists (it refers to objects of the copy).
  bool refersToCopy = false;
};

struct ComponentType {
  std::string name;
  std::function<Component*(GameObject&)> add;
  /// In the order they are applied.
  std::vector<FieldType> fields;
  const FieldType* FindField(std::string_view name) const;
};

// Readers of plain values. Each reports its own error through the reader.
bool ReadValue(const nlohmann::json& j, TemplateReader& r, bool& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, int& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, float& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, std::string& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, Vec2& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, Vec3& out);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a] (0..1).
bool ReadValue(const nlohmann::json& j, TemplateReader& r, Color& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, Template& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, std::vector<Vec2>& out);
bool ReadValue(const nlohmann::json& j, TemplateReader& r, std::vector<std::string>& out);
/// One of `names` (a string); the matching index.
bool ReadName(const nlohmann::json& j, TemplateReader& r, const std::vector<std::string_view>& names, int& out);

namespace detail {
template <class V>
struct RefTarget {
  static constexpr bool value = false;
};
template <class U>
struct RefTarget<U*> {
  static constexpr bool value = std::is_base_of_v<Component, U> || std::is_same_v<U, GameObject>;
  using type = U;
};
template <class U>
struct RefTarget<Ref<U>> {
  static constexpr bool value = std::is_base_of_v<Component, U> || std::is_same_v<U, GameObject>;
  using type = U;
};
template <class U>
U* Resolve(const TemplateCopy& copy, const TemplateRef& r) {
  if constexpr (std::is_same_v<U, GameObject>)
    return copy.Object(r);
  else
    return copy.Find<U>(r);
}
template <class M>
struct SetterArg;
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
  using type = std::decay_t<A>;
};
}  // namespace detail

/// Adds fields to a registered type (returned by ComponentTypes::Add).
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  /// A data member: a plain value (bool, int, float, string, Vec2, Vec3,
  /// Color, Template) or a reference to an object or component of the copy
  /// (GameObject*, T*, Ref<T>).
  template <class C, class V>
  ComponentTypeBuilder& Field(std::string name, V C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base of it");
    if constexpr (detail::RefTarget<V>::value) {
      using U = typename detail::RefTarget<V>::type;
      Add(std::move(name), true, [member](const nlohmann::json& j, TemplateReader& r, FieldApply& apply) {
        TemplateRef ref;
        if (!r.ResolveRef(j, ref)) return false;
        apply = [member, ref](Component& c, const TemplateCopy& copy) {
          static_cast<T&>(c).*member = detail::Resolve<U>(copy, ref);
        };
        return true;
      });
    } else {
      Add(std::move(name), false, [member](const nlohmann::json& j, TemplateReader& r, FieldApply& apply) {
        V v{};
        if (!ReadValue(j, r, v)) return false;
        apply = [member, v](Component& c, const TemplateCopy&) { static_cast<T&>(c).*member = v; };
        return true;
      });
    }
    return *this;
  }

  /// A member function taking one plain value.
  template <class M>
  ComponentTypeBuilder& Setter(std::string name, M setter) {
    using V = typename detail::SetterArg<M>::type;
    Add(std::move(name), false, [setter](const nlohmann::json& j, TemplateReader& r, FieldApply& apply) {
      V v{};
      if (!ReadValue(j, r, v)) return false;
      apply = [setter, v](Component& c, const TemplateCopy&) { (static_cast<T&>(c).*setter)(v); };
      return true;
    });
    return *this;
  }

  /// An enumeration member written as one of `names` (in the order of its values).
  template <class C, class E>
  ComponentTypeBuilder& Enum(std::string name, E C::*member, std::vector<std::string_view> names) {
    Add(std::move(name), false,
        [member, names](const nlohmann::json& j, TemplateReader& r, FieldApply& apply) {
          int i = 0;
          if (!ReadName(j, r, names, i)) return false;
          apply = [member, i](Component& c, const TemplateCopy&) { static_cast<T&>(c).*member = static_cast<E>(i); };
          return true;
        });
    return *this;
  }

  /// A member function without arguments, called when the field is true.
  template <class M>
  ComponentTypeBuilder& Call(std::string name, M fn) {
    Add(std::move(name), false, [fn](const nlohmann::json& j, TemplateReader& r, FieldApply& apply) {
      bool on = false;
      if (!ReadValue(j, r, on)) return false;
      if (on) apply = [fn](Component& c, const TemplateCopy&) { (static_cast<T&>(c).*fn)(); };
      return true;
    });
    return *this;
  }

  /// A field with its own reader, for what the forms above do not cover.
  ComponentTypeBuilder& Custom(std::string name, bool refersToCopy,
                               std::function<bool(const nlohmann::json&, TemplateReader&, FieldApply&)> read) {
    Add(std::move(name), refersToCopy, std::move(read));
    return *this;
  }

 private:
  void Add(std::string name, bool refersToCopy,
           std::function<bool(const nlohmann::json&, TemplateReader&, FieldApply&)> read) {
    type_.fields.push_back({std::move(name), std::move(read), refersToCopy});
  }
  ComponentType& type_;
};

/// The component types one engine can build from templates.
class ComponentTypes {
 public:
  /// With the engine's own types registered.
  ComponentTypes();
  ~ComponentTypes();
  ComponentTypes(const ComponentTypes&) = delete;
  ComponentTypes& operator=(const ComponentTypes&) = delete;

  /// Registers (or replaces) a type under `name`; add its fields on the result.
  template <class T>
  ComponentTypeBuilder<T> Add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->add = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
    ComponentType& ref = *type;
    types_[std::move(name)] = std::move(type);
    return ComponentTypeBuilder<T>(ref);
  }
  /// Null when no type has that name.
  const ComponentType* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

 private:
  void RegisterEngineTypes();
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace eng
