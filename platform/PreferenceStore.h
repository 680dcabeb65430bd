#pragma once
// The device's key-value preference store: one file, prefs.json, in the data
// folder, holding a JSON object that maps each key to a text value.
//
// Changes stay in memory until Save() is called. Save replaces the file
// atomically (temp file in the same folder, flushed, renamed over the old one,
// folder flushed), so a crash at any moment leaves the old or the new file
// whole. A write that fails keeps the old file, logs an error, and the
// changes are written at the next Save.
//
// A file that cannot be read as such an object is moved aside under a new
// name (prefs.json.damaged-<time>, never overwriting an earlier one), one
// error line is logged and the store starts empty.
#include <map>
#include <string>

namespace platform {

class PreferenceStore {
 public:
  /// A store not yet bound to a folder: it works in memory; Save fails until Open.
  PreferenceStore() = default;
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The process-wide store. Bound to the folder given to Configure, or to
  /// DefaultDataFolder() when Configure was never called.
  static PreferenceStore& Instance();
  /// Sets the process-wide data folder (created if missing) and opens the
  /// process-wide store there. Returns false when the folder cannot be made.
  static bool Configure(const std::string& dir);
  /// The process-wide data folder (DefaultDataFolder() until Configure is called).
  static std::string DataFolder();
  /// $XDG_DATA_HOME/brainlab, else ~/.local/share/brainlab, else ./brainlab-data.
  static std::string DefaultDataFolder();

  /// Binds this store to a folder (created if missing) and loads its prefs.json,
  /// replacing everything held. Returns false when the folder cannot be made.
  bool Open(const std::string& dir);
  const std::string& Folder() const { return folder_; }
  /// Full path of prefs.json (empty before Open).
  std::string FilePath() const;

  bool HasKey(const std::string& key) const;
  /// The value of the key, or fallback when it is absent.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  /// Writes the store to disk now. Returns false (with an error line) when the
  /// write failed; the file on disk is then unchanged.
  bool Save();

  /// Whether there are changes not yet on disk.
  bool HasUnsavedChanges() const { return dirty_; }
  const std::map<std::string, std::string>& Entries() const { return values_; }

 private:
  void Load();
  void MoveDamagedFileAside(const std::string& why);

  std::string folder_;
  std::map<std::string, std::string> values_;
  bool dirty_ = false;
  // Set when a damaged file could not be moved aside: saving then would
  // destroy it, so saves are refused until the folder is opened again.
  bool blocked_ = false;
};

}  // namespace platform
