#pragma once
// The device's key-value preference store: one file, prefs.json, in the data
// folder, holding a JSON object that maps each key to a text value.
//
// Changes stay in memory until Save() or SaveInBackground() is called. A save
// replaces the file atomically (temp file in the same folder, flushed, renamed
// over the old one, folder flushed), so a crash at any moment leaves the old
// or the new file whole, with every key of one save together. A write that
// fails keeps the old file, logs an error, and the changes are written at the
// next save.
//
// SaveInBackground hands a copy of the store to a writer thread and returns at
// once; the writer writes the copies in order, and when several are waiting
// only the latest is written. Flush() returns once everything handed over is
// on disk. A value set with SetSealed is turned into its stored text by the
// sealer (the save cipher) on the writer thread, not by the caller.
//
// A file that cannot be read as such an object is moved aside under a new
// name (prefs.json.damaged-<time>, never overwriting an earlier one), one
// error line is logged and the store starts empty. A file that is there but
// cannot be opened (no permission, a link to nowhere) is left as it is: the
// error is logged and nothing is saved until the folder is opened again.
// Texts kept aside are bounded in number: the oldest go beyond kMaxKeptAside.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

class PreferenceStore {
 public:
  /// Turns a plain value into its stored text. Called on the writer thread.
  using Sealer = std::function<std::string(std::string_view plain)>;

  /// One held value: its stored text, or (sealed, until sealed) its plain text.
  struct Entry {
    std::string text;
    bool plain = false;  // text is plain and still to be sealed
  };

  /// The steps of a write to disk, in order (for failure and kill tests).
  enum class WriteStep { Open, Write, Sync, Rename, SyncFolder, Done };
  /// Called before each step on the thread that writes; returning false makes
  /// the step fail as an I/O error would.
  using WriteStepHook = bool (*)(WriteStep);
  static void SetWriteStepHookForTesting(WriteStepHook hook);

  /// How many texts of one kind are kept aside at most (damaged files, damaged records).
  static constexpr int kMaxKeptAside = 8;

  /// A store not yet bound to a folder: it works in memory; Save fails until Open.
  PreferenceStore() = default;
  ~PreferenceStore();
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
  /// replacing everything held. Temp files left by killed saves are removed.
  /// Returns false when the folder cannot be made.
  bool Open(const std::string& dir);
  const std::string& Folder() const { return folder_; }
  /// Full path of prefs.json (empty before Open).
  std::string FilePath() const;

  bool HasKey(const std::string& key) const;
  /// The stored text of the key, or fallback when it is absent.
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetString(const std::string& key, const std::string& value);
  /// Sets a value by its plain text; the stored text is the sealer's.
  void SetSealed(const std::string& key, std::string plain);
  /// The sealer of SetSealed values (must be safe to call from another thread).
  void SetSealer(Sealer sealer);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes the store to disk now (after anything handed to the writer).
  /// Returns false (with an error line) when the write failed; the file on
  /// disk is then unchanged.
  bool Save();
  /// Hands the store to the writer thread and returns at once.
  void SaveInBackground();
  /// Asks for SaveInBackground at the end of the frame (EndFrame or Flush),
  /// so that everything saved in one frame is written as one replacement.
  void RequestSave() { saveRequested_ = true; }
  /// Hands over a requested save and waits until everything handed to the
  /// writer is on disk. Returns false when the last write failed.
  bool Flush();
  /// Called once a frame, at its end: hands over a requested save and logs
  /// what the writer thread has to report.
  void EndFrame();
  /// Logs what the writer thread has to report.
  void ReportWrites();

  /// Keeps a text in a file of its own beside the store, "<name>.damaged-<time>",
  /// unless an earlier kept one of that name holds the same text. Keeps at most
  /// kMaxKeptAside of one name, dropping the oldest. Returns the file's path
  /// (empty when it could not be written).
  std::string KeepAside(const std::string& name, std::string_view text);

  /// Whether there are changes not yet on disk.
  bool HasUnsavedChanges() const { return dirty_ || writeFailed_.load(); }
  /// Whether saving is refused (a damaged or unreadable file is still in place).
  bool SavingBlocked() const { return blocked_; }
  const std::map<std::string, Entry>& Entries() const { return values_; }

 private:
  struct Job {
    std::string folder;
    std::map<std::string, Entry> values;
    Sealer sealer;
    uint64_t number = 0;
  };

  void Load();
  void MoveDamagedFileAside(const std::string& why);
  void CleanStaleTempFiles();
  bool CanSave();
  Job MakeJob();
  // Writes one job to disk; messages for the log go to `messages`.
  static bool WriteJob(const Job& job, std::vector<std::pair<bool, std::string>>& messages);
  void WriterLoop();
  void Post(bool error, std::string text);

  std::string folder_;
  mutable std::map<std::string, Entry> values_;
  Sealer sealer_;
  bool dirty_ = false;
  bool saveRequested_ = false;
  // Set when a damaged or unreadable file is still in place: saving then
  // would destroy it, so saves are refused until the folder is opened again.
  bool blocked_ = false;

  // The writer thread and what it shares with the caller.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::optional<Job> pending_;
  uint64_t handedOver_ = 0;
  uint64_t written_ = 0;
  bool busy_ = false;
  bool stop_ = false;
  bool lastOk_ = true;
  std::atomic<bool> writeFailed_{false};
  std::atomic<bool> hasMessages_{false};
  std::vector<std::pair<bool, std::string>> messages_;  // (error?, text)
  std::thread writer_;
};

}  // namespace platform
