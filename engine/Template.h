#pragma once
// A template is a prepared object tree (panels, bubbles, enemies, effects):
// read from a data file under assets/templates/ (the format is in
// assets/templates/README.md), validated and resolved once when a scene
// loads, then copied. Game code keeps Template values in its fields, the way
// a scene keeps references to its templates, and calls Instantiate to place a
// copy; a copy touches no file and parses nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
struct TemplateData;

class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<const TemplateData> data);
  /// A template built by code (for the trees not yet kept as data).
  using Builder = std::function<GameObject*(GameObject* parent)>;
  Template(std::string name, Builder builder);
  /// Registers a code-built template in the current engine's library.
  static void Register(const std::string& name, Builder builder);

  /// The template of that name ("main_scene/Guage", the file's path under the
  /// template root without ".json") from the current engine's library, read
  /// and prepared now when it was not yet. An empty one, with an error line,
  /// when it is missing or invalid.
  static Template Get(std::string_view name);

  /// Whether it can be copied (prepared without errors).
  explicit operator bool() const;
  const std::string& name() const;
  /// The prepared tree (null when empty).
  const TemplateData* data() const { return data_.get(); }
  /// Builds a copy under `parent` (a root of the active scene when null).
  /// An empty template logs an error and returns null.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

  bool operator==(const Template& o) const { return data_ == o.data_; }

 private:
  std::shared_ptr<const TemplateData> data_;
};

}  // namespace eng
