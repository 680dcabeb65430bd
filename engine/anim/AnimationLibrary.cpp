/*
 * Turns JSON animation files into shared clips and controllers and caches them by full path.
 * LoadController and LoadClip resolve the path, look in the cache, read the file and hand its text
 * to ParseController or ParseClip; a controller's states in turn load clip files through LoadClip.
 * Parsing carries on past a bad entry where it can, gathering messages in a Reader, and a single
 * message rejects the whole result: null for a clip, an empty controller for a controller.
 * Failures are cached like successes, so a bad file is not read again until Clear.
 */
#include "engine/anim/AnimationLibrary.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/HexColor.h"
#include "engine/Log.h"

namespace eng {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Keyed by the output of Resolve. A clip entry may be null, which marks a file that failed to
// load.
struct Cache {
  std::string root;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// The full path a file is cached under; clip paths inside a controller are
// made from it, so it must not depend on the root again.
std::string Resolve(std::string_view path) {
  fs::path p(path);
  if (p.is_relative() && !TheCache().root.empty()) p = fs::path(TheCache().root) / p;
  std::error_code ec;
  fs::path full = fs::absolute(p, ec);
  // If absolute() fails, the path as it stood serves as the key. Normalising lets "a/../b.json"
  // and "b.json" share one entry.
  return (ec ? p : full).lexically_normal().generic_string();
}

// Binary mode keeps the bytes as they are in the file; out is untouched when the file cannot be
// opened.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// Collects the problems of one file; the first one is what the error line shows.
struct Reader {
  std::vector<std::string> errors;
  void Err(std::string what) { errors.push_back(std::move(what)); }
  bool ok() const { return errors.empty(); }

  // False means that out keeps its old value, whether the key is absent or of the wrong type; only
  // the wrong type adds an error. So callers preset a default and ignore the result unless they
  // must know the key was there. Bool works the same way.
  bool Number(const json& j, const char* key, float& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_number()) {
      Err(where + ": \"" + key + "\" must be a number");
      return false;
    }
    out = it->get<float>();
    return true;
  }
  bool Bool(const json& j, const char* key, bool& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) {
      Err(where + ": \"" + key + "\" must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }
  // As Number, but absence is an error too when required is set.
  bool String(const json& j, const char* key, std::string& out, const std::string& where, bool required) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Err(where + ": \"" + key + "\" is missing");
      return false;
    }
    if (!it->is_string()) {
      Err(where + ": \"" + key + "\" must be a string");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }
  // The result points into j, so it is valid while j lives. Null stands for both an absent key and
  // a value that is not a list; the latter has added an error.
  const json* Array(const json& j, const char* key, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) {
      Err(where + ": \"" + key + "\" must be a list");
      return nullptr;
    }
    return &*it;
  }
};

// A key's value for the curve's property.
bool ParseKeyValue(const json& v, AnimProperty prop, AnimKey& key, Reader& r, const std::string& where) {
  const int dim = AnimPropertyDimension(prop);
  if (prop == AnimProperty::Sprite) {
    if (!v.is_string()) {
      r.Err(where + ": a sprite key holds a sprite name");
      return false;
    }
    key.sprite = v.get<std::string>();
    return true;
  }
  if (dim == 1) {
    if (v.is_boolean()) {
      key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
      return true;
    }
    if (!v.is_number()) {
      r.Err(where + ": a " + std::string(AnimPropertyName(prop)) + " key holds a number");
      return false;
    }
    key.value[0] = v.get<float>();
    return true;
  }
  if (prop == AnimProperty::Color && v.is_string()) {
    if (ParseHexColor(v.get<std::string>(), key.value)) return true;
    r.Err(where + ": a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
    return false;
  }
  const bool colour = prop == AnimProperty::Color;
  const bool sizeOk = v.is_array() && (colour ? (v.size() == 3 || v.size() == 4) : v.size() == 2);
  if (sizeOk)
    for (auto& x : v)
      if (!x.is_number()) {
        r.Err(where + ": key values must be numbers");
        return false;
      }
  if (!sizeOk) {
    r.Err(where + ": a " + std::string(AnimPropertyName(prop)) + " key holds " +
          (colour ? "[r, g, b] or [r, g, b, a]" : "[x, y]"));
    return false;
  }
  // Alpha for a three-value colour: [1, 0, 0] becomes 1, 0, 0, 1, while a fourth value overwrites
  // it in the loop. For pairs, channel 3 is not sampled.
  key.value[3] = 1;
  for (size_t i = 0; i < v.size(); ++i) key.value[i] = v[i].get<float>();
  (void)dim;
  return true;
}

// On failure out keeps the value it had, since ParseInterp writes it only on a match; the error
// still rejects the file.
bool ParseInterpName(const json& j, Interp& out, Reader& r, const std::string& where) {
  if (!j.is_string() || !ParseInterp(j.get<std::string>(), out)) {
    r.Err(where + ": interpolation is one of linear, step, easeIn, easeOut, easeInOut");
    return false;
  }
  return true;
}

// Returns null only when j is not an object. Otherwise a clip comes back even when errors were
// added, possibly with curves or keys skipped, so a caller must check r before using it.
std::shared_ptr<AnimationClip> ParseClipJson(const json& j, const std::string& name, Reader& r) {
  if (!j.is_object()) {
    r.Err("a clip is an object");
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>(name);
  const bool hasLength = r.Number(j, "length", clip->length, "clip");
  if (clip->length < 0) r.Err("clip: \"length\" is negative");
  r.Bool(j, "loop", clip->loop, "clip");
  float latest = 0;

  if (const json* curves = r.Array(j, "curves", "clip")) {
    for (size_t ci = 0; ci < curves->size(); ++ci) {
      const json& cj = (*curves)[ci];
      const std::string where = "curve " + std::to_string(ci + 1);
      if (!cj.is_object()) {
        r.Err(where + " is not an object");
        continue;
      }
      std::string path, propName;
      r.String(cj, "path", path, where, false);
      if (!r.String(cj, "property", propName, where, true)) continue;
      AnimProperty prop;
      if (!ParseAnimProperty(propName, prop)) {
        r.Err(where + ": unknown property \"" + propName + "\"");
        continue;
      }
      // An interp on the curve is the default of its keys; a key's own interp overrides it.
      Interp curveInterp = Interp::Linear;
      if (auto it = cj.find("interp"); it != cj.end()) ParseInterpName(*it, curveInterp, r, where);
      AnimCurve& curve = clip->Curve(path, prop);
      const json* keys = r.Array(cj, "keys", where);
      if (!keys || keys->empty()) {
        r.Err(where + ": \"keys\" must list at least one key");
        continue;
      }
      for (size_t ki = 0; ki < keys->size(); ++ki) {
        const json& kj = (*keys)[ki];
        const std::string kwhere = where + " key " + std::to_string(ki + 1);
        AnimKey key;
        key.interp = curveInterp;
        // Both key forms are reduced to pointers into kj for time, value and interpolation: [0.5,
        // 10, "easeIn"] and {"t": 0.5, "v": 10, "interp": "easeIn"} give the same key.
        const json* tv = nullptr;
        const json* vv = nullptr;
        const json* iv = nullptr;
        if (kj.is_array() && (kj.size() == 2 || kj.size() == 3)) {
          tv = &kj[0];
          vv = &kj[1];
          if (kj.size() == 3) iv = &kj[2];
        } else if (kj.is_object()) {
          if (auto it = kj.find("t"); it != kj.end()) tv = &*it;
          if (auto it = kj.find("v"); it != kj.end()) vv = &*it;
          if (auto it = kj.find("interp"); it != kj.end()) iv = &*it;
        }
        if (!tv || !vv || !tv->is_number()) {
          r.Err(kwhere + ": a key is {\"t\": seconds, \"v\": value} or [seconds, value]");
          continue;
        }
        key.time = tv->get<float>();
        if (key.time < 0) r.Err(kwhere + ": negative time");
        if (iv) ParseInterpName(*iv, key.interp, r, kwhere);
        if (!ParseKeyValue(*vv, prop, key, r, kwhere)) continue;
        latest = std::max(latest, key.time);
        curve.Add(std::move(key));
      }
    }
  }

  if (const json* events = r.Array(j, "events", "clip")) {
    for (size_t ei = 0; ei < events->size(); ++ei) {
      const json& ej = (*events)[ei];
      const std::string where = "event " + std::to_string(ei + 1);
      if (!ej.is_object()) {
        r.Err(where + " is not an object");
        continue;
      }
      float t = 0;
      if (!r.Number(ej, "t", t, where)) {
        r.Err(where + ": \"t\" (seconds) is missing");
        continue;
      }
      std::string cue, path;
      if (!r.String(ej, "cue", cue, where, true)) continue;
      r.String(ej, "path", path, where, false);
      // Event inserts by time, so ev may lie anywhere in clip->events; it is filled in before the
      // next insertion can move it.
      AnimEvent& ev = clip->Event(t, cue).On(path);
      // Counts the argument keys present, even those of the wrong type, because a later Arg would
      // replace the argKind of an earlier one.
      int args = 0;
      if (auto it = ej.find("int"); it != ej.end()) {
        ++args;
        if (it->is_number_integer()) ev.Arg(it->get<int>());
        else r.Err(where + ": \"int\" must be a whole number");
      }
      if (auto it = ej.find("float"); it != ej.end()) {
        ++args;
        if (it->is_number()) ev.Arg(it->get<float>());
        else r.Err(where + ": \"float\" must be a number");
      }
      if (auto it = ej.find("string"); it != ej.end()) {
        ++args;
        if (it->is_string()) ev.Arg(it->get<std::string>());
        else r.Err(where + ": \"string\" must be a string");
      }
      if (args > 1) r.Err(where + ": an event takes one argument at most");
      if (t < 0) r.Err(where + ": negative time");
      latest = std::max(latest, t);
    }
  }

  // Without a length the clip ends at its latest key or event: keys up to 1.2 and an event at 1.5
  // give 1.5. An explicit length is kept as it is, and the events are then checked against it.
  if (!hasLength) clip->length = latest;
  for (auto& ev : clip->events)
    if (ev.time > clip->length + 1e-6f) r.Err("event \"" + ev.cue + "\" lies after the end of the clip");
  return clip;
}

// Text form: "Speed > 0.5" gives param Speed, op Greater and threshold 0.5; "Open" gives op True
// and "!Open" op False. On a false return c may be partly written and must be dropped.
bool ParseCondition(const json& j, AnimCondition& c, Reader& r, const std::string& where) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    auto trim = [](std::string x) {
      size_t a = x.find_first_not_of(" \t"), b = x.find_last_not_of(" \t");
      return a == std::string::npos ? std::string() : x.substr(a, b - a + 1);
    };
    static const std::pair<const char*, ConditionOp> ops[] = {
        {"==", ConditionOp::Equals}, {"!=", ConditionOp::NotEqual}, {">", ConditionOp::Greater},
        {"<", ConditionOp::Less}};
    // Operators are tried in list order, and the first one found anywhere in the text splits it.
    // For "Speed >= 3" that is '>', leaving "= 3", which is not a number and is refused below.
    for (auto& [text, op] : ops) {
      size_t at = s.find(text);
      if (at == std::string::npos) continue;
      c.param = trim(s.substr(0, at));
      std::string value = trim(s.substr(at + std::string_view(text).size()));
      char* end = nullptr;
      c.threshold = std::strtof(value.c_str(), &end);
      c.op = op;
      // strtof stops at the first character it cannot read, so anything left at end, as in "3x",
      // refuses the value. An empty value needs its own test, since end then points at the
      // terminator.
      if (value.empty() || *end != '\0' || c.param.empty()) {
        r.Err(where + ": cannot read the condition \"" + s + "\"");
        return false;
      }
      return true;
    }
    s = trim(s);
    c.op = ConditionOp::True;
    if (!s.empty() && s[0] == '!') {
      c.op = ConditionOp::False;
      s = trim(s.substr(1));
    }
    c.param = s;
    if (c.param.empty()) {
      r.Err(where + ": an empty condition");
      return false;
    }
    return true;
  }
  if (!j.is_object()) {
    r.Err(where + ": a condition is \"Name\", \"!Name\", \"Name == 3\" or {\"param\", \"op\", \"value\"}");
    return false;
  }
  if (!r.String(j, "param", c.param, where, true)) return false;
  std::string op = "true";
  r.String(j, "op", op, where, false);
  static const std::pair<const char*, ConditionOp> names[] = {
      {"true", ConditionOp::True},         {"false", ConditionOp::False}, {"equals", ConditionOp::Equals},
      {"notEqual", ConditionOp::NotEqual}, {"greater", ConditionOp::Greater}, {"less", ConditionOp::Less}};
  bool known = false;
  for (auto& [text, value] : names)
    if (op == text) {
      c.op = value;
      known = true;
    }
  if (!known) {
    r.Err(where + ": unknown condition op \"" + op + "\"");
    return false;
  }
  r.Number(j, "value", c.threshold, where);
  return true;
}

// Reads one layer into b. The order of builder calls matters: Loop, When, ExitTime and the like
// name no state or transition, so they must follow the State or Transition call they refine. Bad
// entries are skipped with an error in r, which makes ParseController discard what b holds.
void ParseLayer(const json& lj, const std::string& layerWhere, ControllerBuilder& b, Reader& r,
                const fs::path& folder, const std::string& source, bool named) {
  // When the states stand at the top level of the controller, named is false and the layer keeps
  // this name.
  std::string name = "Base Layer";
  if (named) r.String(lj, "name", name, layerWhere, false);
  b.Layer(name);
  const json* states = r.Array(lj, "states", layerWhere);
  if (!states || states->empty()) {
    r.Err(layerWhere + ": \"states\" must list at least one state");
    return;
  }
  for (size_t si = 0; si < states->size(); ++si) {
    const json& sj = (*states)[si];
    const std::string where = layerWhere + " state " + std::to_string(si + 1);
    if (!sj.is_object()) {
      r.Err(where + " is not an object");
      continue;
    }
    std::string stateName;
    if (!r.String(sj, "name", stateName, where, true)) continue;
    std::shared_ptr<const AnimationClip> clip;
    if (auto it = sj.find("clip"); it != sj.end() && !it->is_null()) {
      if (it->is_string()) {
        fs::path p(it->get<std::string>());
        // Relative clip paths start at the controller's folder. For a controller loaded from disk
        // that folder is normally absolute already, so LoadClip does not put the root in front
        // again.
        if (p.is_relative()) p = folder / p;
        // A clip file that fails logs its own error and gives null here; nothing is added to r, so
        // it does not reject the controller at this point.
        clip = AnimationLibrary::LoadClip(p.lexically_normal().generic_string());
      } else {
        // A clip written inline has no path of its own and is not cached. A separate Reader lets
        // its errors be prefixed with the state's name.
        Reader inner;
        clip = ParseClipJson(*it, source + "#" + stateName, inner);
        for (auto& e : inner.errors) r.Err("state \"" + stateName + "\": " + e);
      }
    }
    float speed = 1;
    r.Number(sj, "speed", speed, where);
    b.State(stateName, clip, speed);
    bool loop = false;
    if (r.Bool(sj, "loop", loop, where)) b.Loop(loop);
  }
  std::string entry;
  if (r.String(lj, "entry", entry, layerWhere, false)) b.Entry(entry);
  if (const json* transitions = r.Array(lj, "transitions", layerWhere)) {
    for (size_t ti = 0; ti < transitions->size(); ++ti) {
      const json& tj = (*transitions)[ti];
      const std::string where = layerWhere + " transition " + std::to_string(ti + 1);
      if (!tj.is_object()) {
        r.Err(where + " is not an object");
        continue;
      }
      std::string from, to;
      if (!r.String(tj, "from", from, where, true) || !r.String(tj, "to", to, where, true)) continue;
      // The name "Any State" is reserved as a source and cannot mean a state of that name.
      if (from == "Any State")
        b.AnyTransition(to);
      else
        b.Transition(from, to);
      if (const json* conds = r.Array(tj, "conditions", where))
        for (auto& cj : *conds) {
          AnimCondition c;
          if (ParseCondition(cj, c, r, where)) b.When(c.param, c.op, c.threshold);
        }
      float exitTime = 0, offset = 0;
      if (r.Number(tj, "exitTime", exitTime, where)) b.ExitTime(exitTime);
      if (r.Number(tj, "offset", offset, where)) b.Offset(offset);
      bool self = true;
      if (r.Bool(tj, "canTransitionToSelf", self, where)) b.CanTransitionToSelf(self);
    }
  }
}

std::shared_ptr<const AnimatorController> Empty(std::string_view source) {
  auto c = std::make_shared<AnimatorController>();
  c->name = source;
  return c;
}

// errors must not be empty, since front() is read. With three errors the line shows the first and
// "(and 2 more problems)".
void LogFailure(std::string_view source, const std::vector<std::string>& errors) {
  std::string line = "Animation file \"";
  line += source;
  line += "\": ";
  line += errors.front();
  if (errors.size() > 1) line += " (and " + std::to_string(errors.size() - 1) + " more problems)";
  Log::Error(line);
}

}  // namespace

// Set it before loading by relative path: entries cached under an earlier root stay under their
// full paths, and later lookups use the new root.
void AnimationLibrary::SetRoot(std::string folder) { TheCache().root = std::move(folder); }
const std::string& AnimationLibrary::Root() { return TheCache().root; }

// Clips and controllers still held elsewhere live on through their shared pointers; the next load
// reads the files again, including those that failed.
void AnimationLibrary::Clear() {
  TheCache().controllers.clear();
  TheCache().clips.clear();
}

std::shared_ptr<const AnimationClip> AnimationLibrary::ParseClip(std::string_view text, std::string_view source) {
  json j = json::parse(text, nullptr, false);
  Reader r;
  std::shared_ptr<AnimationClip> clip;
  if (j.is_discarded())
    r.Err("not valid JSON");
  else
    clip = ParseClipJson(j, std::string(source), r);
  if (!r.ok()) {
    LogFailure(source, r.errors);
    return nullptr;
  }
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::ParseController(std::string_view text,
                                                                            std::string_view source) {
  json j = json::parse(text, nullptr, false);
  Reader r;
  if (j.is_discarded()) {
    r.Err("not valid JSON");
  } else if (!j.is_object()) {
    r.Err("a controller is an object");
  }
  // Stops here because the code below looks up keys in j, which needs an object.
  if (!r.ok()) {
    LogFailure(source, r.errors);
    return Empty(source);
  }
  const fs::path folder = fs::path(source).parent_path();
  ControllerBuilder b{std::string(source)};
  if (const json* params = r.Array(j, "parameters", "controller")) {
    for (size_t pi = 0; pi < params->size(); ++pi) {
      const json& pj = (*params)[pi];
      const std::string where = "parameter " + std::to_string(pi + 1);
      std::string name, type;
      // The object test comes first, as String calls find on pj. String reports its own errors, so
      // the line below adds one just for a non-object.
      if (!pj.is_object() || !r.String(pj, "name", name, where, true) || !r.String(pj, "type", type, where, true)) {
        if (!pj.is_object()) r.Err(where + " is not an object");
        continue;
      }
      auto def = pj.find("default");
      const bool hasDef = def != pj.end();
      if (type == "int") {
        if (hasDef && !def->is_number_integer()) r.Err(where + ": the default of an int is a whole number");
        b.Int(name, hasDef && def->is_number_integer() ? def->get<int>() : 0);
      } else if (type == "float") {
        if (hasDef && !def->is_number()) r.Err(where + ": the default of a float is a number");
        b.Float(name, hasDef && def->is_number() ? def->get<float>() : 0);
      } else if (type == "bool") {
        if (hasDef && !def->is_boolean()) r.Err(where + ": the default of a bool is true or false");
        b.Bool(name, hasDef && def->is_boolean() && def->get<bool>());
      } else if (type == "trigger") {
        b.Trigger(name);
      } else {
        r.Err(where + ": type is one of int, float, bool, trigger");
      }
    }
  }
  if (const json* layers = r.Array(j, "layers", "controller")) {
    if (layers->empty()) r.Err("\"layers\" is empty");
    for (size_t li = 0; li < layers->size(); ++li) {
      const json& lj = (*layers)[li];
      const std::string where = "layer " + std::to_string(li + 1);
      if (!lj.is_object())
        r.Err(where + " is not an object");
      else
        ParseLayer(lj, where, b, r, folder, std::string(source), true);
    }
  } else if (r.ok()) {
    // The short form: states and transitions at the top level make one layer. The ok() test keeps
    // a "layers" of the wrong type, for which Array also returned null, from being read this way.
    ParseLayer(j, "controller", b, r, folder, std::string(source), false);
  }
  if (!r.ok()) {
    LogFailure(source, r.errors);
    return Empty(source);
  }
  auto controller = b.Build();  // logs its own problems, naming the file
  // Problems found by the builder also reject the controller; they are already logged, so
  // LogFailure is not called.
  if (!b.errors().empty()) return Empty(source);
  return controller;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::LoadClip(std::string_view path) {
  const std::string full = Resolve(path);
  Cache& cache = TheCache();
  if (auto it = cache.clips.find(full); it != cache.clips.end()) return it->second;
  std::string text;
  std::shared_ptr<const AnimationClip> clip;
  if (!ReadFile(full, text))
    Log::Error("Animation file \"" + full + "\" could not be read");
  else
    clip = ParseClip(text, full);
  cache.clips.emplace(full, clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::LoadController(std::string_view path) {
  const std::string full = Resolve(path);
  Cache& cache = TheCache();
  if (auto it = cache.controllers.find(full); it != cache.controllers.end()) return it->second;
  std::string text;
  std::shared_ptr<const AnimatorController> controller;
  if (!ReadFile(full, text)) {
    Log::Error("Animation file \"" + full + "\" could not be read");
    controller = Empty(full);
  } else {
    // Parsing may call LoadClip and fill cache.clips; the controller itself is stored afterwards.
    controller = ParseController(text, full);
  }
  cache.controllers.emplace(full, controller);
  return controller;
}

}  // namespace eng
