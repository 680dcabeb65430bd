/*
 * Merges a defaults file and an override file into one JSON object and hands out typed values,
 * with the caller's fallback for what is missing or of the wrong type. The single-value getters
 * share Get, which looks up through Find and logs through WarnMissing; GetStringList checks its
 * elements itself. The default override path comes from PreferenceStore::DataFolder(), so a custom
 * data folder has to be configured before Instance is first used.
 */
#include "platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"

#ifndef BRAINLAB_PLATFORM_ASSET_DIR
#define BRAINLAB_PLATFORM_ASSET_DIR "assets"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// Reads a JSON object file into `out`. Missing files are reported through
// `exists`; a file that is there but not an object logs an error.
bool ReadObjectFile(const std::string& path, nlohmann::json& out, bool& exists) {
  std::error_code ec;
  exists = fs::exists(path, ec);
  if (!exists) return false;
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  out = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
  // A failed stream covers a file that exists but cannot be opened; a text that does not parse
  // gives a discarded value, which is not an object.
  if (!in || !out.is_object()) {
    eng::Log::Error("Settings: " + path + " is not a JSON object; ignored");
    return false;
  }
  return true;
}

bool instanceLoaded = false;

}  // namespace

Settings& Settings::Instance() {
  static Settings settings;
  if (!instanceLoaded) {
    instanceLoaded = true;
    settings.Load(DefaultDefaultsPath(), DefaultOverridePath());
  }
  return settings;
}

void Settings::Configure(const std::string& defaultsPath, const std::string& overridePath) {
  // Set first, so that Instance does not load the default pair before the given files.
  instanceLoaded = true;
  Instance().Load(defaultsPath, overridePath);
}

std::string Settings::DefaultDefaultsPath() {
  return (fs::path(BRAINLAB_PLATFORM_ASSET_DIR) / "settings.json").string();
}

std::string Settings::DefaultOverridePath() {
  return (fs::path(PreferenceStore::DataFolder()) / "settings.json").string();
}

void Settings::Load(const std::string& defaultsPath, const std::string& overridePath) {
  // Starting from an empty object lets the overrides apply even when the defaults could not be
  // read.
  values_ = nlohmann::json::object();
  bool exists = false;
  nlohmann::json defaults;
  if (ReadObjectFile(defaultsPath, defaults, exists)) {
    values_ = std::move(defaults);
  } else if (!exists) {
    eng::Log::Error("Settings: the defaults file " + defaultsPath + " is missing");
  }
  nlohmann::json overrides;
  if (!overridePath.empty() && ReadObjectFile(overridePath, overrides, exists)) {
    // A member is replaced whole, not merged: {"a":{"x":1,"y":2}} overridden by {"a":{"x":5}}
    // leaves a as {"x":5}.
    for (auto& [key, value] : overrides.items()) values_[key] = value;
  }
}

void Settings::LoadFromJson(const nlohmann::json& values) {
  // Anything but an object gives empty settings, without a log line.
  values_ = values.is_object() ? values : nlohmann::json::object();
}

const nlohmann::json* Settings::Find(const std::string& key) const {
  const auto it = values_.find(key);
  // The pointer leads into values_, so it must not be kept across a reload.
  return it == values_.end() ? nullptr : &*it;
}

void Settings::WarnMissing(const std::string& key, const char* type) const {
  eng::Log::Warning("Settings: " + key + " is missing or not " + type + "; using the built-in value");
}

// A member whose value is null counts as present here, although the typed getters reject it.
bool Settings::HasKey(const std::string& key) const { return Find(key) != nullptr; }

template <typename T>
T Settings::Get(const std::string& key, const T& fallback, bool (nlohmann::json::*is)() const noexcept,
                const char* type) const {
  const nlohmann::json* v = Find(key);
  if (v == nullptr || !(v->*is)()) {
    WarnMissing(key, type);
    return fallback;
  }
  return v->get<T>();
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback, &nlohmann::json::is_string, "a text");
}

int Settings::GetInt(const std::string& key, int fallback) const {
  // A number written as 3.0 is not an integer to the parser and gives the fallback.
  return Get(key, fallback, &nlohmann::json::is_number_integer, "an integer");
}

float Settings::GetFloat(const std::string& key, float fallback) const {
  // Whole numbers pass as well: 3 is returned as 3.0.
  return Get(key, fallback, &nlohmann::json::is_number, "a number");
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  return Get(key, fallback, &nlohmann::json::is_boolean, "true or false");
}

std::vector<std::string> Settings::GetStringList(const std::string& key,
                                                 const std::vector<std::string>& fallback) const {
  const nlohmann::json* v = Find(key);
  // An empty array is valid and gives an empty list, not the fallback. One element of another type
  // rejects the whole list, as in ["a", 1].
  bool ok = v != nullptr && v->is_array();
  if (ok) {
    for (const auto& item : *v) ok = ok && item.is_string();
  }
  if (!ok) {
    WarnMissing(key, "a list of texts");
    return fallback;
  }
  return v->get<std::vector<std::string>>();
}

}  // namespace platform
