/*
 * Turns JSON template files into checked trees of nodes and builds game objects from those trees.
 * Get looks a name up and, on a miss, reads its file and passes the text to Prepare, which runs a
 * TemplatePreparer over it: a first pass lays out the nodes, a second reads component fields,
 * since these may refer to objects anywhere in the tree. Reading a template can call Get again for
 * the ones it names, and preparing_ marks those still in progress. Nodes are stored parents first,
 * which both path lookup and BuildCopy rely on.
 */
#include "engine/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace eng {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// One folder for the whole process: libraries share it, and changing it does not touch templates
// already read.
std::string& RootFolder() {
  static std::string root;
  return root;
}

// False means the file could not be opened. An empty file gives empty text, which Prepare then
// reports as invalid JSON.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// The keys an object may have. Others are reported, so a misspelt "positon" is an error and not a
// setting silently left at its default.
const char* const kNodeKeys[] = {"name",      "comment", "active", "tag",        "layer",     "position",
                                 "rotation",  "scale",   "body",   "colliders",  "components", "children",
                                 "template",  "overrides"};

bool IsNodeKey(std::string_view k) {
  return std::find(std::begin(kNodeKeys), std::end(kNodeKeys), k) != std::end(kNodeKeys);
}

}  // namespace

// Reads one template file into a TemplateData, collecting every error.
class TemplatePreparer : public TemplateReader {
 public:
  TemplatePreparer(TemplateLibrary& lib, TemplateData& out) : lib_(lib), out_(out) {}

  // Records the error and lets reading go on, so one run can report several. A line has the form
  // "source: place: what", for example "ui/Shot.json: Shot body.mass: ...". Prepare logs the lines
  // at the end.
  void Error(std::string_view what) override {
    std::string line = out_.source;
    if (!where_.empty()) line += ": " + where_;
    line += ": ";
    line += what;
    errors.push_back(std::move(line));
  }

  Sprite* ResolveSprite(std::string_view name, SpriteUse use) override {
    // Sprites logs a missing sprite itself; the template's line says where it is named.
    const auto slash = name.find('/');
    // Split at the first slash only: "ui/icons/gear" is looked up as "icons/gear" within "ui".
    Sprite* s = slash == std::string_view::npos ? Sprites::Find(name)
                                                : Sprites::Find(name.substr(0, slash), name.substr(slash + 1));
    if (!s) {
      Error("no sprite \"" + std::string(name) + "\"");
      return nullptr;
    }
    // The use is part of the key: a sprite used both in the UI and in the world is listed twice,
    // because PrepareSprites asks for it at a different scale for each.
    auto entry = std::make_pair(s, use);
    if (std::find(out_.sprites.begin(), out_.sprites.end(), entry) == out_.sprites.end()) out_.sprites.push_back(entry);
    return s;
  }

  std::shared_ptr<const AnimatorController> ResolveController(std::string_view path) override {
    auto c = AnimationLibrary::LoadController(path);
    if (!c || c->empty()) {
      Error("animator controller \"" + std::string(path) + "\" does not load");
      return nullptr;
    }
    return c;
  }

  Template ResolveTemplate(std::string_view name) override {
    // A field may name a template that is being prepared (a shot that fires
    // shots): its handle is good once that preparation ends.
    Template t = lib_.Get(name);
    // A handle to a template in progress shares the data that Prepare has already stored, so it
    // turns good when Prepare sets valid, and stays empty if that preparation fails.
    if (!t && !lib_.preparing_.count(name)) {
      Error("template \"" + std::string(name) + "\" does not load");
      return Template();
    }
    return t;
  }

  // Turns a reference into numbers that hold for each copy: the node's index, and the component's
  // position in that node's list or -1 for the object itself. With a body, one box collider and
  // then a component, that component is number 2. Where a type occurs twice on an object, the
  // first is taken.
  bool ResolveRef(const json& j, TemplateRef& out) override {
    if (j.is_object() && j.size() == 1 && j.contains("scene") && j["scene"].is_string()) {
      out.sceneObject = j["scene"].get<std::string>();
      return !out.sceneObject.empty();
    }
    if (!j.is_object() || !j.contains("object") || !j["object"].is_string()) {
      Error("must be a reference: {\"object\": \"Path/From/Root\"} (and \"component\": \"Type\") or {\"scene\": \"Name\"}");
      return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "object" && it.key() != "component") {
        Error("a reference has no key \"" + it.key() + "\"");
        return false;
      }
    const std::string path = j["object"].get<std::string>();
    // The path starts below the root, so the root's own name is not part of it. Objects inside a
    // nested template are not nodes of this tree and cannot be reached this way.
    int node = FindNode(path);
    if (node < 0) {
      Error("no object \"" + path + "\" in the template");
      return false;
    }
    out.node = node;
    out.component = -1;
    if (j.contains("component")) {
      if (!j["component"].is_string()) {
        Error("\"component\" must be a component type name");
        return false;
      }
      const std::string type = j["component"].get<std::string>();
      const auto& names = partNames_[node];
      auto f = std::find(names.begin(), names.end(), type);
      if (f == names.end()) {
        Error("object \"" + path + "\" has no " + type);
        return false;
      }
      out.component = static_cast<int>(f - names.begin());
    }
    return true;
  }

  void Read(const json& root) {
    if (!root.is_object()) {
      Error("a template is a JSON object (its root object)");
      return;
    }
    json_.clear();
    ReadTree(root, -1);
    // Stop here when the tree is broken: references to objects that failed to read would only add
    // misleading errors.
    if (!errors.empty()) return;
    // Components second: references may name any object of the tree.
    for (size_t i = 0; i < out_.nodes.size(); ++i) ReadParts(*json_[i], static_cast<int>(i));
  }

  std::vector<std::string> errors;

 private:
  // The path shown in error messages. Unlike a path in a reference it begins with the root's name:
  // for the nodes Panel, Row and Icon, each inside the one before, it gives "Panel/Row/Icon".
  std::string NodePath(int node) const {
    std::string p;
    for (int n = node; n > 0; n = out_.nodes[n].parent) p = "/" + out_.nodes[n].name + p;
    return p.empty() ? out_.nodes[0].name : out_.nodes[0].name + p;
  }

  int FindNode(const std::string& path) const { return FindNodeIn(out_, path); }

  // Objects and their transforms, depth first; components come later.
  void ReadTree(const json& j, int parent) {
    // An index and not a reference is carried through to the children, because reading them grows
    // out_.nodes and may move its elements.
    const int index = static_cast<int>(out_.nodes.size());
    out_.nodes.emplace_back();
    // json_ and partNames_ grow together with the nodes, before any check can return, so one index
    // fits all three.
    json_.push_back(&j);
    partNames_.emplace_back();
    TemplateData::Node& n = out_.nodes.back();
    n.parent = parent;
    where_ = parent < 0 ? "root" : NodePath(parent) + "/?";
    if (!j.is_object()) {
      Error("an object must be a JSON object");
      return;
    }
    // Only the root may leave its name out. It then takes the last part of the template's name:
    // "enemies/Shot" gives "Shot", and a name without a slash is used whole, since npos + 1 wraps
    // to 0.
    if (auto it = j.find("name"); it != j.end() && it->is_string())
      n.name = it->get<std::string>();
    else if (parent >= 0 || it != j.end())
      Error("an object needs a \"name\" (a string)");
    else
      n.name = out_.name.substr(out_.name.rfind('/') + 1);
    where_ = NodePath(index);
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!IsNodeKey(it.key())) Error("an object has no key \"" + it.key() + "\"");
    // Reads one optional key. When it is absent the node keeps its default; otherwise where_ names
    // the key during the read, so that an error points at it.
    auto field = [&](const char* key, auto& value) {
      auto it = j.find(key);
      if (it == j.end()) return;
      std::string saved = where_;
      where_ += std::string(" ") + key;
      ReadValue(*it, *this, value);
      where_ = saved;
    };
    TemplateData::Node& node = out_.nodes[index];
    field("active", node.active);
    field("tag", node.tag);
    field("layer", node.layer);
    if (node.layer < 0 || node.layer > 31) Error("\"layer\" must be 0..31");
    field("position", node.position);
    field("rotation", node.rotation);
    field("scale", node.scale);
    if (auto it = j.find("template"); it != j.end()) {
      std::string saved = where_;
      where_ += " template";
      ReadNested(*it, index);
      where_ = saved;
    }
    // Body, colliders, components: partNames_ must be filled in the order BuildCopy adds them, or
    // the component numbers in references would pick the wrong one.
    if (auto it = j.find("body"); it != j.end()) ReadBody(*it, index);
    if (auto it = j.find("colliders"); it != j.end()) ReadColliders(*it, index);
    // Only the type names are taken now, so that references read in the second pass can find
    // components on objects further down. A malformed entry holds its place with an empty name
    // until ReadParts reports it.
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) Error("\"components\" must be a list");
      else
        for (const auto& c : *it)
          partNames_[index].push_back(c.is_object() && c.size() == 1 ? c.begin().key() : std::string());
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) {
        Error("\"children\" must be a list");
        return;
      }
      for (const auto& c : *it) ReadTree(c, index);
    }
  }

  void ReadNested(const json& j, int index) {
    if (!j.is_string()) {
      Error("must be the name of a template, \"folder/Name\"");
      return;
    }
    const std::string name = j.get<std::string>();
    // Copying a template that contains itself would never end. If A nests B and B nests A, A is
    // still in progress when B is read, so B fails here, and A then fails because B does not load.
    // A component field may name such a template, since that copies nothing by itself.
    if (lib_.preparing_.count(name)) {
      Error("template \"" + name + "\" would contain itself");
      return;
    }
    Template t = lib_.Get(name);
    if (!t) {
      Error("template \"" + name + "\" does not load");
      return;
    }
    out_.nodes[index].instance = t;
    // Its sprites are this tree's too.
    for (const auto& s : t.data()->sprites)
      if (std::find(out_.sprites.begin(), out_.sprites.end(), s) == out_.sprites.end()) out_.sprites.push_back(s);
  }

  void ReadBody(const json& j, int index) {
    std::string saved = where_;
    where_ += " body";
    TemplateData::Node& n = out_.nodes[index];
    n.hasBody = true;
    partNames_[index].push_back("Rigidbody2D");
    BodyDef& d = n.body;
    if (!j.is_object()) {
      Error("must be an object");
      where_ = saved;
      return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& k = it.key();
      where_ = saved + " body." + k;
      if (k == "type") {
        int t = 0;
        // The number is the name's position in the list and is cast straight to the enum, so the
        // list must keep the enum's order.
        if (ReadName(*it, *this, {"Dynamic", "Kinematic", "Static"}, t)) d.type = static_cast<RigidbodyType2D>(t);
      } else if (k == "mass") ReadValue(*it, *this, d.mass);
      else if (k == "useAutoMass") ReadValue(*it, *this, d.useAutoMass);
      else if (k == "gravityScale") ReadValue(*it, *this, d.gravityScale);
      else if (k == "drag") ReadValue(*it, *this, d.drag);
      else if (k == "angularDrag") ReadValue(*it, *this, d.angularDrag);
      else if (k == "simulated") ReadValue(*it, *this, d.simulated);
      else if (k == "constraints") {
        std::vector<std::string> flags;
        if (!ReadValue(*it, *this, flags)) continue;
        // The list replaces the default constraints and does not add to them. Each name sets the
        // bit of its position: FreezePositionX gives 1 and FreezeRotation gives 4, together 5.
        d.constraints = RigidbodyConstraintsNone;
        for (const auto& f : flags) {
          int bit = 0;
          if (ReadName(json(f), *this, {"FreezePositionX", "FreezePositionY", "FreezeRotation"}, bit))
            d.constraints |= 1 << bit;
        }
      } else if (k != "comment")
        Error("a body has no setting \"" + k + "\"");
    }
    where_ = saved;
  }

  void ReadColliders(const json& j, int index) {
    std::string saved = where_;
    where_ += " colliders";
    if (!j.is_array()) {
      Error("must be a list");
      where_ = saved;
      return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      const json& c = j[i];
      const std::string at = saved + " colliders[" + std::to_string(i) + "]";
      where_ = at;
      ColliderDef d;
      if (!c.is_object() || !c.contains("shape")) {
        Error("a collider is an object with a \"shape\": Box, Circle or Polygon");
        continue;
      }
      // The shape is read before the other keys because it decides which of them are allowed, and
      // the loop cannot be relied on to meet it first: nlohmann's json walks keys in sorted order,
      // so "radius" comes before "shape".
      int shape = 0;
      where_ = at + ".shape";
      if (!ReadName(c["shape"], *this, {"Box", "Circle", "Polygon"}, shape)) continue;
      d.shape = static_cast<ColliderDef::Shape>(shape);
      for (auto it = c.begin(); it != c.end(); ++it) {
        const std::string& k = it.key();
        where_ = at + "." + k;
        if (k == "shape" || k == "comment") continue;
        if (k == "offset") ReadValue(*it, *this, d.offset);
        else if (k == "size" && d.shape == ColliderDef::Shape::Box) ReadValue(*it, *this, d.size);
        else if (k == "radius" && d.shape == ColliderDef::Shape::Circle) ReadValue(*it, *this, d.radius);
        else if (k == "points" && d.shape == ColliderDef::Shape::Polygon) {
          if (ReadValue(*it, *this, d.points) && d.points.size() < 3) Error("a polygon needs at least 3 points");
        } else if (k == "isTrigger") ReadValue(*it, *this, d.isTrigger);
        else if (k == "friction") ReadValue(*it, *this, d.friction);
        else if (k == "bounciness") ReadValue(*it, *this, d.bounciness);
        else if (k == "density") ReadValue(*it, *this, d.density);
        else Error("a " + c["shape"].get<std::string>() + " collider has no setting \"" + k + "\"");
      }
      // Indexed by the same number as the shape names above and ColliderDef::Shape; the three must
      // keep one order. Circle is 1 in each.
      static const char* const kNames[] = {"BoxCollider2D", "CircleCollider2D", "PolygonCollider2D"};
      partNames_[index].push_back(kNames[shape]);
      out_.nodes[index].colliders.push_back(std::move(d));
    }
    where_ = saved;
  }

  // The fields of one component entry into `now` and `later`.
  void ReadFields(const json& c, const ComponentType& type, std::vector<FieldApply>& now, std::vector<FieldApply>& later,
                  const std::string& at) {
    if (!c.is_object()) {
      where_ = at;
      Error("the fields of a component are an object");
      return;
    }
    // Unknown names are reported in a loop of their own, because the loop below walks the type's
    // fields and would never see them.
    for (auto it = c.begin(); it != c.end(); ++it) {
      const std::string& k = it.key();
      if (k == "comment") continue;
      if (!type.FindField(k)) {
        where_ = at;
        Error("has no field \"" + k + "\"");
      }
    }
    // In the type's order, so the type decides which field wins.
    for (const auto& f : type.fields) {
      auto it = c.find(f.name);
      if (it == c.end()) continue;
      where_ = at + "." + f.name;
      // A value that reads well becomes a function to run on each copy. Those that refer to the
      // copy's own objects go to `later`, to run once the whole tree exists; the others run as
      // soon as the component is added.
      FieldApply apply;
      if (!f.read(*it, *this, apply) || !apply) continue;
      (f.refersToCopy ? later : now).push_back(std::move(apply));
    }
  }

  void ReadParts(const json& j, int index) {
    const std::string path = NodePath(index);
    if (auto it = j.find("components"); it != j.end() && it->is_array()) {
      for (size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        where_ = path + " components[" + std::to_string(i) + "]";
        if (!entry.is_object() || entry.size() != 1) {
          Error("a component is {\"Type\": {fields}}");
          // Skipping an entry shifts the ones after it against partNames_, which does no harm
          // because the recorded error makes Prepare drop the tree.
          continue;
        }
        const std::string typeName = entry.begin().key();
        const json& c = entry.begin().value();
        const ComponentType* type = lib_.types().Find(typeName);
        if (!type) {
          Error("no component type \"" + typeName + "\"");
          continue;
        }
        TemplateData::Part part;
        // Points into the library's type registry, so the entry must stay in place as long as
        // prepared templates use it.
        part.type = type;
        ReadFields(c, *type, part.now, part.later, path + " " + typeName);
        out_.nodes[index].parts.push_back(std::move(part));
      }
    }
    if (auto it = j.find("overrides"); it != j.end()) ReadOverrides(*it, index, path);
  }

  // Changes to a nested copy: {"object": "Path/In/It", "active": false} or
  // {"object": "...", "component": "Type", field: value, ...}.
  void ReadOverrides(const json& j, int index, const std::string& path) {
    where_ = path + " overrides";
    const TemplateData::Node& n = out_.nodes[index];
    if (!n.instance) {
      if (errors.empty()) Error("only an object made from a \"template\" has overrides");
      return;
    }
    if (!j.is_array()) {
      Error("must be a list");
      return;
    }
    const TemplateData& nested = *n.instance.data();
    for (size_t i = 0; i < j.size(); ++i) {
      const json& o = j[i];
      const std::string at = path + " overrides[" + std::to_string(i) + "]";
      where_ = at;
      if (!o.is_object() || !o.contains("object") || !o["object"].is_string()) {
        Error("an override is an object with an \"object\" path inside the nested template");
        continue;
      }
      TemplateData::Override ov;
      // This path also starts below the root, here the nested template's root.
      ov.node = FindNodeIn(nested, o["object"].get<std::string>());
      if (ov.node < 0) {
        Error("the nested template has no object \"" + o["object"].get<std::string>() + "\"");
        continue;
      }
      if (o.contains("active")) {
        where_ = at + ".active";
        // Records that the key was given, so an override without "active" leaves the object as the
        // nested template made it.
        ov.setActive = ReadValue(o["active"], *this, ov.active);
      }
      if (o.contains("component")) {
        where_ = at + ".component";
        std::string typeName;
        if (!ReadValue(o["component"], *this, typeName)) continue;
        const auto& parts = nested.nodes[ov.node].parts;
        // Positions in a nested copy count the body and the colliders first. With a body and two
        // colliders this is 3, so the node's second component is number 4. Only entries from
        // "components" are searched, so bodies and colliders cannot be overridden.
        const int before = (nested.nodes[ov.node].hasBody ? 1 : 0) + int(nested.nodes[ov.node].colliders.size());
        int found = -1;
        for (size_t p = 0; p < parts.size() && found < 0; ++p)
          if (parts[p].type->name == typeName) found = before + static_cast<int>(p);
        if (found < 0) {
          Error("object \"" + o["object"].get<std::string>() + "\" of the nested template has no " + typeName);
          continue;
        }
        ov.component = found;
        // An override is applied to the nested copy alone, before the rest of
        // this tree exists: plain values only.
        std::vector<FieldApply> later;
        static const json kNone = json::object();
        // The values stand under "set" and follow the same rules as a component's own fields.
        // Subtracting `before` turns the position in the copy back into an index into the node's
        // parts.
        ReadFields(o.contains("set") ? o["set"] : kNone, *parts[found - before].type, ov.now, later,
                   at + " " + typeName);
        if (!later.empty()) {
          where_ = at;
          Error("an override sets plain values only, not references");
        }
      }
      for (auto it = o.begin(); it != o.end(); ++it) {
        const std::string& k = it.key();
        if (k != "object" && k != "active" && k != "comment" && k != "component" && k != "set") {
          where_ = at;
          Error("an override has no key \"" + k + "\"");
        } else if (k == "set" && !o.contains("component")) {
          where_ = at;
          Error("\"set\" needs the \"component\" it sets");
        }
      }
      out_.nodes[index].overrides.push_back(std::move(ov));
    }
  }

  static int FindNodeIn(const TemplateData& d, const std::string& path) {
    // Goes down one name at a time. For "Row/Icon" it finds the root's child Row, say node 1, then
    // looks from node 2 on for a child of node 1 called Icon. Starting after the current node is
    // enough because children have higher indices. The first of several siblings with the same
    // name is taken, and a missing name gives -1.
    int node = 0;
    size_t start = 0;
    while (start < path.size()) {
      size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      std::string_view seg(path.data() + start, end - start);
      int found = -1;
      for (size_t i = node + 1; i < d.nodes.size() && found < 0; ++i)
        if (d.nodes[i].parent == node && d.nodes[i].name == seg) found = static_cast<int>(i);
      if (found < 0) return -1;
      node = found;
      start = end + 1;
    }
    return node;
  }

  TemplateLibrary& lib_;
  TemplateData& out_;
  // The place now being read, which Error puts in front of its message.
  std::string where_;
  // Points into the document passed to Read, which must outlive the reading; Prepare keeps it in a
  // local.
  std::vector<const json*> json_;
  /// Per node: the type name of each component in the order a copy adds them.
  std::vector<std::vector<std::string>> partNames_;
};

// --- the library ---------------------------------------------------------------------

TemplateLibrary::TemplateLibrary() = default;
// Game code may still hold a handle to a tree read from JSON; after this, Instantiate on it finds
// no nodes and returns null.
TemplateLibrary::~TemplateLibrary() {
  // A template may hold itself (a shot that fires shots) or a template that
  // holds it: drop every prepared tree so such rings do not outlive the engine.
  for (auto* list : {&templates_, &built_})
    for (auto& [name, data] : *list)
      if (data) data->nodes.clear();
}

void TemplateLibrary::SetRoot(std::string folder) { RootFolder() = std::move(folder); }
const std::string& TemplateLibrary::Root() { return RootFolder(); }

std::shared_ptr<TemplateData> TemplateLibrary::Prepare(const std::string& name, const std::string& source,
                                                       std::string_view text) {
  auto data = std::make_shared<TemplateData>();
  data->name = name;
  data->source = source;
  // Stored before it is read, so a template that names itself, directly or through another, finds
  // this entry and does not start reading again. Preparing a name a second time replaces the
  // entry, while handles given out earlier keep the old data.
  templates_[name] = data;
  preparing_.insert(name);
  TemplatePreparer reader(*this, *data);
  // The last argument turns exceptions off: bad text gives a discarded value, which is tested
  // next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded())
    reader.Error("is not valid JSON");
  else
    reader.Read(doc);
  preparing_.erase(name);
  for (const auto& e : reader.errors) Log::Error("Template " + e);
  if (!reader.errors.empty()) {
    // Nothing half-built is ever copied.
    data->nodes.clear();
    data->sprites.clear();
    return data;
  }
  // Set last, after the error check, since handles given out during the reading share this data
  // and become usable at this moment.
  data->valid = true;
  return data;
}

Template TemplateLibrary::Get(std::string_view name) {
  // A template built by code wins over a file of the same name.
  if (auto it = built_.find(name); it != built_.end()) return Template(it->second);
  // A failed one keeps its name (for the error of a copy) and is not read again.
  if (auto it = templates_.find(name); it != templates_.end()) return Template(it->second);
  const std::string key(name);
  fs::path file = fs::path(Root()) / (key + ".json");
  std::string text;
  ++fileReads_;
  if (!ReadFile(file.string(), text)) {
    Log::Error("Template not found: " + key + " (" + file.string() + ")");
    auto failed = std::make_shared<TemplateData>();
    failed->name = key;
    // Remembering the miss means the file is not tried again, and the error not logged again,
    // until Clear.
    templates_[key] = failed;
    return Template(failed);
  }
  return Template(Prepare(key, file.lexically_normal().generic_string(), text));
}

// For a name not read yet this only says that the file exists; whether its content is valid is
// known after Get. The error code keeps a failed file check from throwing.
bool TemplateLibrary::Has(std::string_view name) const {
  if (built_.count(name)) return true;
  if (auto it = templates_.find(name); it != templates_.end()) return it->second->valid;
  std::error_code ec;
  return fs::is_regular_file(fs::path(Root()) / (std::string(name) + ".json"), ec);
}

// Prepares the .json files directly in the folder, not in its subfolders, and returns how many do
// not load. The file Panel.json in "ui" becomes "ui/Panel".
int TemplateLibrary::LoadFolder(std::string_view folder) {
  fs::path dir = fs::path(Root()) / folder;
  std::error_code ec;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json")
      names.push_back(std::string(folder) + "/" + e.path().stem().string());
  if (ec) {
    Log::Error("Template folder not found: " + dir.string());
    // A folder that cannot be listed counts as one failure, so a caller that tests for zero
    // notices it.
    return 1;
  }
  // Directory order is unspecified; sorting makes the order of loading and of error lines the same
  // on each run.
  std::sort(names.begin(), names.end());
  int failed = 0;
  for (const auto& n : names)
    if (!Get(n)) ++failed;
  return failed;
}

// There is no file, so the name also serves as the source in error lines. The result is stored,
// and Get finds it under this name unless a code-built template has the same one.
Template TemplateLibrary::Parse(std::string_view name, std::string_view text) {
  const std::string key(name);
  return Template(Prepare(key, key, text));
}

void TemplateLibrary::Register(const std::string& name, Template::Builder builder) {
  auto data = std::make_shared<TemplateData>();
  data->name = name;
  data->source = "code";
  data->build = std::move(builder);
  data->valid = true;
  built_[name] = std::move(data);
}

// Includes templates that failed to load, since they keep their entry.
std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> out;
  for (const auto& [n, d] : templates_) out.push_back(n);
  for (const auto& [n, d] : built_) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

// Code-built templates stay, as no file could bring them back. Handles already held keep their
// data through shared ownership, and the next Get reads the file afresh.
void TemplateLibrary::Clear() { templates_.clear(); }

void TemplateLibrary::PrepareSprites(SpriteCache& cache, float uiScale, float worldScale) const {
  for (const auto& [n, d] : templates_)
    for (const auto& [sprite, use] : d->sprites) {
      const float s = use == SpriteUse::UI ? uiScale : worldScale;
      cache.Get(*sprite, s, s);
    }
}

void TemplateLibrary::PrepareSpritesForScreen() const {
  Display* display = Display::Current();
  if (!display || !display->isOpen()) return;
  // The first canvas stands for the whole UI, and without one the scale is 1.
  const float ui = Canvas::all().empty() ? 1.0f : Canvas::all().front()->scaleFactor();
  Camera* cam = Camera::main();
  // World sprites count as full size at 100 pixels per unit, so a camera at 150 gives 1.5.
  const float world = cam ? cam->PixelsPerUnit() / 100.f : 1.0f;
  PrepareSprites(display->sprites(), ui, world);
}

// --- copies --------------------------------------------------------------------------

Template::Template(std::shared_ptr<const TemplateData> data) : data_(std::move(data)) {}

// The data belongs to this handle and its copies and is not entered in a library. An empty builder
// makes the template invalid, so Instantiate logs an error and returns null.
Template::Template(std::string name, Builder builder) {
  auto data = std::make_shared<TemplateData>();
  data->name = std::move(name);
  data->source = "code";
  data->build = std::move(builder);
  data->valid = static_cast<bool>(data->build);
  data_ = std::move(data);
}

void Template::Register(const std::string& name, Builder builder) {
  Engine::Current().templates().Register(name, std::move(builder));
}

Template Template::Get(std::string_view name) { return Engine::Current().templates().Get(name); }

Template::operator bool() const { return data_ && data_->valid; }

const std::string& Template::name() const {
  // Static, so the reference returned for an empty handle stays valid.
  static const std::string none;
  return data_ ? data_->name : none;
}

namespace {

void ApplyAll(const std::vector<FieldApply>& list, Component& c, const TemplateCopy& copy) {
  for (const auto& f : list) f(c, copy);
}

GameObject* BuildCopy(const TemplateData& d, GameObject* parent, TemplateCopy& copy);

// The overrides of a nested copy, right after it is made (as code would
// change an object it just built).
void ApplyOverrides(const TemplateData::Node& n, const TemplateCopy& nested) {
  // Applied in list order, so when two overrides set the same field the later one wins.
  for (const auto& ov : n.overrides) {
    GameObject* o = nested.Object(ov.node);
    if (!o) continue;
    if (ov.component >= 0 && ov.component < int(nested.components[ov.node].size()))
      ApplyAll(ov.now, *nested.components[ov.node][ov.component], nested);
    if (ov.setActive) o->SetActive(ov.active);
  }
}

GameObject* BuildCopy(const TemplateData& d, GameObject* parent, TemplateCopy& copy) {
  if (d.build) {
    GameObject* o = d.build(parent);
    // A builder gives back just its root, so the copy knows one object and none of its components.
    copy.objects.assign(1, o);
    copy.components.assign(1, {});
    return o;
  }
  copy.objects.resize(d.nodes.size());
  copy.components.resize(d.nodes.size());
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const TemplateData::Node& n = d.nodes[i];
    GameObject* under = n.parent < 0 ? parent : copy.objects[n.parent];
    GameObject* o = nullptr;
    if (n.instance) {
      // The nested tree gets a table of its own, because its references number its own nodes and
      // not those of the outer tree.
      TemplateCopy nested;
      o = BuildCopy(*n.instance.data(), under, nested);
      if (!o) return nullptr;
      o->name = n.name;
      ApplyOverrides(n, nested);
    } else {
      o = GameObject::Create(n.name, under);
    }
    copy.objects[i] = o;
    // For a nested copy, these and the transform below replace what its root had, with the node's
    // defaults where the outer file gives no key.
    o->tag = n.tag;
    o->layer = n.layer;
    Transform& t = o->transform();
    t.localPosition = n.position;
    t.localRotation = n.rotation;
    t.localScale = n.scale;
    auto& parts = copy.components[i];
    if (n.hasBody) parts.push_back(n.body.Create(*o));
    for (const auto& c : n.colliders) parts.push_back(c.Create(*o));
    for (const auto& p : n.parts) {
      Component* c = p.type->add(*o);
      // Listed before its fields are applied, so functions that receive the copy already find the
      // component in it.
      parts.push_back(c);
      ApplyAll(p.now, *c, copy);
    }
  }
  for (size_t i = 0; i < d.nodes.size(); ++i) {
    const TemplateData::Node& n = d.nodes[i];
    // The parts are the last entries of the list, after any body and colliders: with 4 entries and
    // 2 parts, they start at 2.
    const size_t first = copy.components[i].size() - n.parts.size();
    for (size_t p = 0; p < n.parts.size(); ++p) ApplyAll(n.parts[p].later, *copy.components[i][first + p], copy);
  }
  // Last, so every component was added to an active object, as code builds them.
  for (size_t i = d.nodes.size(); i-- > 0;)
    if (!d.nodes[i].active) copy.objects[i]->SetActive(false);
  // A tree without nodes gives null.
  return copy.objects.empty() ? nullptr : copy.objects[0];
}

}  // namespace

GameObject* Template::Instantiate(GameObject* parent) const {
  if (!data_ || !data_->valid) {
    Log::Error("Instantiate: empty template " + name());
    return nullptr;
  }
  // Needed only while the tree is built, to turn node and component numbers into the new objects.
  TemplateCopy copy;
  return BuildCopy(*data_, parent, copy);
}

}  // namespace eng
