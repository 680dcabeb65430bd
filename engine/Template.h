#pragma once
// A template is a named recipe that builds a fresh copy of an object tree
// (panels, bubbles, enemies, effects). Game code keeps Template values in its
// fields, the way a scene keeps references to its templates, and calls
// Instantiate to place a copy.
#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {

class GameObject;

class Template {
 public:
  using Builder = std::function<GameObject*(GameObject* parent)>;
  Template() = default;
  Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

  /// Registers a template under its name so that it can be looked up with Get.
  static void Register(const std::string& name, Builder builder);
  /// The registered template of that name (an empty one, with an error line, if none).
  static Template Get(const std::string& name);

  explicit operator bool() const { return static_cast<bool>(builder_); }
  const std::string& name() const { return name_; }
  /// Builds a copy under `parent` (a root of the active scene when null).
  /// An empty template logs an error and returns null.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  std::string name_;
  Builder builder_;
};

}  // namespace eng
