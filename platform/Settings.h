#pragma once
// Settings: values that identify outside services and the save cipher's
// secrets. Defaults ship in assets/settings.json; an optional settings.json in
// the data folder overrides them member by member.
//
// Getters take a fallback and write a warning naming the key when it is
// missing or of the wrong type. No value is ever written to the log (some
// are secrets).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class Settings {
 public:
  Settings() = default;

  /// The process-wide settings, loaded on first use from the shipped defaults
  /// and the data folder's override file (see Configure).
  static Settings& Instance();
  /// Reloads the process-wide settings from these two files.
  static void Configure(const std::string& defaultsPath, const std::string& overridePath);
  /// assets/settings.json of the asset folder the build knows.
  static std::string DefaultDefaultsPath();
  /// settings.json in the preference store's data folder.
  static std::string DefaultOverridePath();

  /// Replaces everything with the defaults file's members, then the override
  /// file's. A missing override file is normal; a missing or damaged
  /// defaults file, or a damaged override file, is an error line.
  void Load(const std::string& defaultsPath, const std::string& overridePath);
  /// Replaces everything with the members of a JSON object (tests, tools).
  void LoadFromJson(const nlohmann::json& values);

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  std::vector<std::string> GetStringList(const std::string& key,
                                         const std::vector<std::string>& fallback) const;

 private:
  const nlohmann::json* Find(const std::string& key) const;
  // The value of the key when `is` says it has the type, else the fallback with a warning.
  template <typename T>
  T Get(const std::string& key, const T& fallback, bool (nlohmann::json::*is)() const noexcept,
        const char* type) const;
  void WarnMissing(const std::string& key, const char* type) const;

  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
