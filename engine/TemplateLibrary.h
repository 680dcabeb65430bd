#pragma once
// The templates of one engine: read from JSON files under a root folder
// (assets/templates/; the format is in its README.md), validated and
// resolved when first asked for or when a scene loads its folder, and kept
// until the next scene load. Preparing a template checks every key, looks up
// its component types and fields, sprites, animator controllers, the other
// templates it names and the objects its references point at; a template
// with any error logs each one (file, object, component and field) and
// stays empty, so nothing half-built is ever copied.
//
// A copy (Template::Instantiate) walks the prepared tree: it creates the
// objects, adds the components and stores the prepared values. It reads no
// file and parses nothing, and the sprites of every prepared template can be
// rasterised up front (PrepareSprites), so nothing is first drawn mid-game.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ComponentTypes.h"
#include "engine/Math.h"
#include "engine/Template.h"
#include "engine/physics/PhysicsDefs.h"

namespace eng {

class SpriteCache;

/// A prepared template: its objects depth first (a parent before its children).
struct TemplateData {
  struct Part {
    const ComponentType* type = nullptr;
    /// Applied right after the component is added, in the type's field order.
    std::vector<FieldApply> now;
    /// Applied once the whole copy exists (references into the copy).
    std::vector<FieldApply> later;
  };
  /// Changes a nested copy of another template gets after it is made.
  struct Override {
    /// Object of the nested template (its node index there).
    int node = 0;
    /// -1: the object itself (only `active`); else the component index on it.
    int component = -1;
    bool setActive = false, active = true;
    std::vector<FieldApply> now, later;
  };
  struct Node {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position;
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    /// Index of the parent node; -1 for the root.
    int parent = -1;
    bool hasBody = false;
    BodyDef body;
    std::vector<ColliderDef> colliders;
    std::vector<Part> parts;
    /// A copy of this template stands here (its root takes this node's name
    /// and transform); its own objects are not nodes of this tree.
    Template instance;
    std::vector<Override> overrides;
  };

  std::string name;
  /// The file it was read from (or what stood for it), for log lines.
  std::string source;
  std::vector<Node> nodes;
  /// Every sprite the tree draws, once each, and where it is drawn.
  std::vector<std::pair<Sprite*, SpriteUse>> sprites;
  /// Set when preparation succeeded; a template still being prepared (one
  /// that names itself through another) or a failed one is not valid.
  bool valid = false;
  /// A tree built by code instead.
  Template::Builder build;
};

class TemplateLibrary {
 public:
  TemplateLibrary();
  ~TemplateLibrary();
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  /// Folder that template names start from (the game points it at assets/templates).
  static void SetRoot(std::string folder);
  static const std::string& Root();

  /// The component types templates can create; a game adds its own at start-up.
  ComponentTypes& types() { return types_; }
  const ComponentTypes& types() const { return types_; }

  /// The template "folder/Name" (the file <root>/folder/Name.json), read and
  /// prepared now when it was not yet. Empty, with error lines, when it is
  /// missing or invalid (the failure is remembered: its errors are written once).
  Template Get(std::string_view name);
  /// Whether a template of that name is registered, prepared or has a file
  /// (without reading it).
  bool Has(std::string_view name) const;
  /// Reads and prepares every template file of a folder under the root
  /// ("main_scene"); the number of files that failed.
  int LoadFolder(std::string_view folder);
  /// Prepares a template from JSON text under `name` (replacing one of that name).
  Template Parse(std::string_view name, std::string_view json);
  /// Registers a template built by code; it is kept across Clear.
  void Register(const std::string& name, Template::Builder builder);

  /// Names of every prepared template (valid or not), in name order.
  std::vector<std::string> Names() const;
  /// Forgets every template read from files (copies already handed out stay usable).
  void Clear();
  /// Files read since the library was made (benchmarks check copies read none).
  long fileReads() const { return fileReads_; }

  /// Rasterises every sprite of the prepared templates: interface sprites at
  /// `uiScale` screen pixels per reference pixel, world sprites at `worldScale`.
  void PrepareSprites(SpriteCache& cache, float uiScale, float worldScale) const;
  /// PrepareSprites with the current display's cache and the scales of its
  /// first canvas and main camera (nothing without a display).
  void PrepareSpritesForScreen() const;

 private:
  friend class TemplatePreparer;
  std::shared_ptr<TemplateData> Prepare(const std::string& name, const std::string& source, std::string_view text);
  ComponentTypes types_;
  std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<TemplateData>, std::less<>> built_;
  /// Names being prepared now (a nested copy of one of them is a loop).
  std::set<std::string, std::less<>> preparing_;
  long fileReads_ = 0;
};

}  // namespace eng
