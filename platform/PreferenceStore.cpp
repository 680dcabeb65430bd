/*
 * Keeps text values in memory and saves them by replacing one JSON file whole. Setters change
 * values_ and mark it dirty; a save copies the map into a Job, which WriterLoop seals, serialises
 * and writes while the caller goes on. Loading fills the map again, and blocks saving or sets the
 * file aside when a later save could lose its content. The mutex guards what the two threads
 * share, such as pending_, the job numbers and messages_. values_, dirty_ and folder_ are used
 * without it, so calls on one store belong on one thread.
 */
#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";
constexpr const char* kTempMark = ".tmp-";
constexpr const char* kDamagedMark = ".damaged-";

// A function-local static is built at first use, so the order of static initialisation across
// files does not matter. Empty means that no folder was configured.
std::string& ConfiguredFolder() {
  static std::string folder;
  return folder;
}

// Whether the process-wide store has been bound to its folder yet.
bool instanceOpened = false;

// Atomic because it can be set on one thread while the writer thread reads it.
std::atomic<PreferenceStore::WriteStepHook> writeStepHook{nullptr};

// Whether the write may go on to this step (false: fail it as an I/O error).
bool StepAllowed(PreferenceStore::WriteStep step) {
  // Loaded once, so the null test and the call see the same pointer even if the hook is changed in
  // between.
  const PreferenceStore::WriteStepHook hook = writeStepHook.load();
  if (hook == nullptr || hook(step)) return true;
  // Callers build their message from errno, so a refused step has to leave a value there as a
  // failed system call would.
  errno = EIO;
  return false;
}

std::string ErrnoText() { return std::strerror(errno); }

bool MakeFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The result of create_directories is ignored and this test decides: a folder that already
  // exists passes, a plain file of that name does not.
  if (fs::is_directory(dir, ec)) return true;
  eng::Log::Error("PreferenceStore: cannot create the data folder " + dir);
  return false;
}

bool WriteAll(int fd, std::string_view text) {
  const char* p = text.data();
  size_t left = text.size();
  // write may take fewer bytes than asked: with 100 left and a return of 60, p moves on by 60 and
  // the next round asks for the other 40. An empty text succeeds without a call.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal came before any byte was written, so the same range is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Reads a whole file; false (errno set) when it cannot be opened or read.
bool ReadAll(const std::string& path, std::string& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  out.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may change errno, which the callers turn into the log text.
      const int saved = errno;
      ::close(fd);
      errno = saved;
      return false;
    }
    // Zero marks the end of the file; an empty file therefore gives an empty text and true.
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// Flushes the folder itself so that a rename inside it is durable.
bool SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Replaces `path` with `text`: temp file beside it, flushed, renamed over it,
// folder flushed. On failure the old file is untouched and `failure` says why.
// Returns false only when the new file did not take the old one's place; a
// folder that could not be flushed is reported in `folderUnsynced`.
bool ReplaceFile(const std::string& folder, const std::string& path, std::string_view text,
                 std::string& failure, bool& folderUnsynced) {
  using Step = PreferenceStore::WriteStep;
  folderUnsynced = false;
  // The temp file sits beside the target because rename is atomic only within one file system. The
  // process id keeps two processes off the same temp file and later tells CleanStaleTempFiles
  // whose it was: process 4321 writes prefs.json.tmp-4321.
  const std::string temp = path + kTempMark + std::to_string(::getpid());
  // Mode 0600 limits a new file to its owner, and the rename carries that mode over to the final
  // name.
  const int fd = StepAllowed(Step::Open) ? ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600) : -1;
  if (fd < 0) {
    failure = "cannot write " + temp + " (" + ErrnoText() + ")";
    return false;
  }
  bool ok = StepAllowed(Step::Write) && WriteAll(fd, text);
  // The data has to reach the disk before the rename; otherwise a crash could leave the final name
  // on incomplete content.
  ok = ok && StepAllowed(Step::Sync) && ::fsync(fd) == 0;
  // Taken before close, which can change errno.
  std::string why = ok ? "" : ErrnoText();
  // close runs after a failed write too, so the descriptor does not leak, but an earlier error
  // keeps its own reason.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (ok && !(StepAllowed(Step::Rename) && ::rename(temp.c_str(), path.c_str()) == 0)) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    failure = "writing " + path + " failed (" + why + ")";
    return false;
  }
  // The new file is already in place here, so a failed folder flush is passed on separately and
  // does not count as a failed write.
  folderUnsynced = !(StepAllowed(Step::SyncFolder) && SyncFolder(folder));
  StepAllowed(Step::Done);
  return true;
}

// Local time to the second. Two names made within one second are equal, which is why callers pass
// the result through FreeName.
std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// A name under `base` that no file has yet: base, base-2, base-3 ...
std::string FreeName(const std::string& base) {
  std::string target = base;
  std::error_code ec;
  // symlink_status does not follow links, so a link to nowhere counts as taken and a later rename
  // does not replace it.
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) target = base + "-" + std::to_string(n);
  return target;
}

// The files of the folder kept aside under `name` ("<name>.damaged-..."), oldest first.
std::vector<fs::path> KeptAside(const std::string& folder, const std::string& name) {
  struct Kept {
    fs::file_time_type time;
    fs::path path;
  };
  std::vector<Kept> kept;
  const std::string prefix = name + kDamagedMark;
  std::error_code ec;
  // When the folder cannot be listed the iterator starts at its end, and the result is empty.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    // A copy that ReplaceFile is still writing carries both marks and is not yet a finished kept
    // text.
    if (file.rfind(prefix, 0) != 0 || file.find(kTempMark) != std::string::npos) continue;
    std::error_code timeEc;
    kept.push_back({entry.last_write_time(timeEc), entry.path()});
  }
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    // Files with equal times are ordered by path, so the choice of the oldest does not depend on
    // the listing order.
    return a.time != b.time ? a.time < b.time : a.path < b.path;
  });
  std::vector<fs::path> paths;
  for (auto& k : kept) paths.push_back(std::move(k.path));
  return paths;
}

// Drops the oldest texts kept under `name` beyond the bound.
void PruneKeptAside(const std::string& folder, const std::string& name) {
  const std::vector<fs::path> kept = KeptAside(folder, name);
  const size_t bound = static_cast<size_t>(PreferenceStore::kMaxKeptAside);
  // Adding the bound on the left avoids an unsigned subtraction that would wrap when few files are
  // kept. With a bound of 8, ten files give i = 0 and 1, so two go; five files lose none.
  for (size_t i = 0; i + bound < kept.size(); ++i) {
    std::error_code ec;
    fs::remove(kept[i], ec);
    eng::Log::Warning("PreferenceStore: more than " + std::to_string(bound) + " damaged texts kept; removed the oldest, " +
                      kept[i].filename().string());
  }
}

// The process id of a temp file's name ("....tmp-<pid>"), or 0.
pid_t TempFileOwner(const std::string& file) {
  const size_t mark = file.rfind(kTempMark);
  if (mark == std::string::npos) return 0;
  const char* first = file.data() + mark + std::strlen(kTempMark);
  const char* last = file.data() + file.size();
  long pid = 0;
  const auto [end, ec] = std::from_chars(first, last, pid);
  // The whole rest of the name must be a positive number: ".tmp-4321" gives 4321, while ".tmp-12a"
  // stops at the letter and gives 0, which makes the cleaning skip that file.
  if (ec != std::errc() || end != last || pid <= 0) return 0;
  return static_cast<pid_t>(pid);
}

bool ProcessIsAlive(pid_t pid) {
#ifdef __EMSCRIPTEN__
  // Here a temp file with any other id counts as left over.
  return pid == ::getpid();
#else
  // Signal 0 delivers nothing and just tests for the process. EPERM means that it exists but may
  // not be signalled by this one.
  return ::kill(pid, 0) == 0 || errno == EPERM;
#endif
}

}  // namespace

void PreferenceStore::SetWriteStepHookForTesting(WriteStepHook hook) { writeStepHook.store(hook); }

PreferenceStore::~PreferenceStore() {
  // A save that was requested but not handed over goes out now; changes for which no save was
  // asked are dropped with the store.
  if (saveRequested_) SaveInBackground();
  if (!writer_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so the writer cannot miss it between testing its condition and going to
    // sleep.
    stop_ = true;
  }
  wake_.notify_all();
  writer_.join();  // what was handed over is still written first
}

PreferenceStore& PreferenceStore::Instance() {
  static PreferenceStore store;
  if (!instanceOpened) {
    instanceOpened = true;
    store.Open(DataFolder());
  }
  return store;
}

bool PreferenceStore::Configure(const std::string& dir) {
  ConfiguredFolder() = dir;
  // Set before the call to Instance, which would otherwise open and load the same folder once
  // before Open does it again.
  instanceOpened = true;
  return Instance().Open(dir);
}

std::string PreferenceStore::DataFolder() {
  const std::string& configured = ConfiguredFolder();
  return configured.empty() ? DefaultDataFolder() : configured;
}

std::string PreferenceStore::DefaultDataFolder() {
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (fs::path(xdg) / "brainlab").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (fs::path(home) / ".local" / "share" / "brainlab").string();
  }
  return "brainlab-data";
}

bool PreferenceStore::Open(const std::string& dir) {
  // Has to run before the fields are cleared, because a requested save copies folder_ and values_
  // at this point.
  Flush();  // what was saved still goes to the folder it was meant for
  saveRequested_ = false;
  folder_.clear();
  values_.clear();
  dirty_ = false;
  blocked_ = false;
  writeFailed_ = false;
  // On failure folder_ stays empty: the store goes on working in memory and CanSave refuses every
  // save.
  if (!MakeFolder(dir)) return false;
  folder_ = dir;
  CleanStaleTempFiles();
  Load();
  return true;
}

std::string PreferenceStore::FilePath() const {
  if (folder_.empty()) return {};
  return (fs::path(folder_) / kFileName).string();
}

void PreferenceStore::CleanStaleTempFiles() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string file = entry.path().filename().string();
    const pid_t owner = TempFileOwner(file);
    // Files with this process's own id are skipped as well, since another store in the process may
    // be writing one.
    if (owner == 0 || owner == ::getpid() || ProcessIsAlive(owner)) continue;
    std::error_code removeEc;
    if (fs::remove(entry.path(), removeEc)) {
      eng::Log::Info("PreferenceStore: removed " + file + ", left by a save that never finished");
    }
  }
}

void PreferenceStore::Load() {
  const std::string path = FilePath();
  struct stat st {};
  // lstat looks at the link itself. That separates a missing file, where starting empty and saving
  // is fine, from a link to nowhere, which a save would replace.
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return;
    blocked_ = true;
    eng::Log::Error("PreferenceStore: " + path + " cannot be looked at (" + ErrnoText() +
                    "); leaving it in place, nothing will be saved");
    return;
  }
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
    blocked_ = true;
    eng::Log::Error("PreferenceStore: " + path + " is a link to a file that is not there (" + ErrnoText() +
                    "); leaving it in place, nothing will be saved");
    return;
  }
  std::string text;
  if (!ReadAll(path, text)) {
    blocked_ = true;
    eng::Log::Error("PreferenceStore: " + path + " cannot be read (" + ErrnoText() +
                    "); leaving it in place, nothing will be saved");
    return;
  }

  // The parser keeps the last of two members of the same name: note the
  // names seen so that the file is kept whole before one is lost.
  std::set<std::string> seen;
  std::string twice;
  const nlohmann::json::parser_callback_t noteKeys = [&](int depth, nlohmann::json::parse_event_t event,
                                                         nlohmann::json& parsed) {
    // Depth 1 means members of the outer object; names inside nested objects are not counted. For
    // {"a":"1","a":"2"} the second insert fails and twice becomes "a".
    if (depth == 1 && event == nlohmann::json::parse_event_t::key && parsed.is_string()) {
      if (!seen.insert(parsed.get<std::string>()).second && twice.empty()) twice = parsed.get<std::string>();
    }
    // Returning true keeps the parsed value; the callback merely watches.
    return true;
  };
  const nlohmann::json doc = nlohmann::json::parse(text, noteKeys, /*allow_exceptions=*/false);
  // With exceptions off, a text that cannot be parsed yields a discarded value, which is not an
  // object, so broken and empty files end up here too.
  if (!doc.is_object()) {
    MoveDamagedFileAside("it is not a JSON object");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      // Members read before this one are already in the map; without the clear the store would
      // start half filled.
      values_.clear();
      MoveDamagedFileAside("the value of " + key + " is not a text");
      return;
    }
    values_[key] = Entry{value.get<std::string>(), false};
  }
  if (!twice.empty()) {
    // dirty_ stays false, so the file itself keeps both members until the next save. If it is
    // opened again before that, KeepAside finds the earlier copy and makes no second one.
    const std::string kept = KeepAside(kFileName, text);
    if (kept.empty()) {
      values_.clear();
      blocked_ = true;
      eng::Log::Error("PreferenceStore: " + path + " holds " + twice +
                      " twice and could not be copied aside; leaving it in place, nothing will be saved");
      return;
    }
    eng::Log::Warning("PreferenceStore: " + path + " holds " + twice + " twice; using its last value, the file is kept as " +
                      kept);
  }
}

void PreferenceStore::MoveDamagedFileAside(const std::string& why) {
  const std::string path = FilePath();
  const std::string target = FreeName(path + kDamagedMark + TimeStamp());
  // A rename keeps the bytes as they are and frees the name for the next save. If it fails the
  // damaged file still holds the name, so saving is blocked.
  if (::rename(path.c_str(), target.c_str()) != 0) {
    blocked_ = true;
    eng::Log::Error("PreferenceStore: " + path + " is damaged (" + why +
                    ") and could not be moved aside (" + ErrnoText() +
                    "); starting empty and leaving the file untouched");
    return;
  }
  SyncFolder(folder_);
  eng::Log::Error("PreferenceStore: " + path + " is damaged (" + why + "); kept as " + target +
                  ", starting empty");
  PruneKeptAside(folder_, kFileName);
}

std::string PreferenceStore::KeepAside(const std::string& name, std::string_view text) {
  if (folder_.empty()) return {};
  for (const fs::path& kept : KeptAside(folder_, name)) {
    std::error_code ec;
    // Comparing sizes first spares reading files that cannot match; one whose size cannot be read
    // is skipped.
    if (fs::file_size(kept, ec) != text.size() || ec) continue;
    std::string held;
    if (ReadAll(kept.string(), held) && held == text) return kept.string();
  }
  const std::string target = FreeName((fs::path(folder_) / (name + kDamagedMark + TimeStamp())).string());
  std::string failure;
  bool folderUnsynced = false;
  // Not through the write-step hook: that follows the store's own file.
  const WriteStepHook hook = writeStepHook.exchange(nullptr);
  const bool ok = ReplaceFile(folder_, target, text, failure, folderUnsynced);
  writeStepHook.store(hook);
  if (!ok) {
    eng::Log::Error("PreferenceStore: could not keep a damaged text aside: " + failure);
    return {};
  }
  PruneKeptAside(folder_, name);
  return target;
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  Entry& entry = it->second;
  // A value still plain is sealed here on the calling thread and stored back, so later reads and
  // saves reuse this text. That is why values_ is mutable.
  if (entry.plain && sealer_) {
    entry.text = sealer_(entry.text);
    entry.plain = false;
  }
  return entry.text;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  auto [it, inserted] = values_.try_emplace(key, Entry{value, false});
  if (!inserted) {
    // Setting the same stored text leaves dirty_ alone and causes no write. A plain entry is
    // replaced even when the characters match, because it would be stored in its sealed form.
    if (!it->second.plain && it->second.text == value) return;
    it->second = Entry{value, false};
  }
  dirty_ = true;
}

void PreferenceStore::SetSealed(const std::string& key, std::string plain) {
  auto [it, inserted] = values_.try_emplace(key);
  // This comparison works while the old value is still plain. Once GetString has sealed it, the
  // plain text is gone and setting the same value counts as a change.
  if (!inserted && it->second.plain && it->second.text == plain) return;
  it->second = Entry{std::move(plain), true};
  dirty_ = true;
}

void PreferenceStore::SetSealer(Sealer sealer) { sealer_ = std::move(sealer); }

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  // Clearing a store that is already empty changes nothing, so it asks for no write.
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool PreferenceStore::CanSave() {
  if (folder_.empty()) {
    eng::Log::Error("PreferenceStore: no data folder; nothing written");
    return false;
  }
  if (blocked_) {
    eng::Log::Error("PreferenceStore: " + FilePath() + " is damaged or unreadable and still in place; not overwriting it");
    return false;
  }
  return true;
}

// The job owns its copy of the values and the sealer, so the caller can go on changing the store
// while the writer reads the job without a lock.
PreferenceStore::Job PreferenceStore::MakeJob() {
  Job job;
  job.folder = folder_;
  job.values = values_;
  job.sealer = sealer_;
  return job;
}

bool PreferenceStore::WriteJob(const Job& job, std::vector<std::pair<bool, std::string>>& messages) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, entry] : job.values) {
    // The sealed text goes into the document alone; the store's own entry stays plain and is
    // sealed again by a later save unless GetString reads it first.
    doc[key] = entry.plain && job.sealer ? job.sealer(entry.text) : entry.text;
  }
  const std::string text = doc.dump();
  const std::string path = (fs::path(job.folder) / kFileName).string();
  std::string failure;
  bool folderUnsynced = false;
  if (!ReplaceFile(job.folder, path, text, failure, folderUnsynced)) {
    messages.emplace_back(true, "PreferenceStore: " + failure + "; kept the old file, will retry at the next save");
    return false;
  }
  if (folderUnsynced) messages.emplace_back(false, "PreferenceStore: could not flush the folder " + job.folder);
#ifdef __EMSCRIPTEN__
  // In the browser the data folder is kept in the page's storage, which sees
  // the new file only once the page syncs it.
  EM_ASM({ if (Module.syncStorage) Module.syncStorage(); });
#endif
  return true;
}

void PreferenceStore::Post(bool error, std::string text) {
  std::lock_guard<std::mutex> lock(mutex_);
  messages_.emplace_back(error, std::move(text));
  hasMessages_ = true;
}

void PreferenceStore::ReportWrites() {
  // The atomic flag spares taking the mutex on frames with nothing to report.
  if (!hasMessages_.load()) return;
  std::vector<std::pair<bool, std::string>> messages;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out so that logging runs with the mutex free and does not hold up the writer.
    messages.swap(messages_);
    hasMessages_ = false;
  }
  for (const auto& [error, text] : messages) {
    if (error) {
      eng::Log::Error(text);
    } else {
      eng::Log::Warning(text);
    }
  }
}

void PreferenceStore::WriterLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // The condition is tested before sleeping, so a job handed over before this thread got here is
    // not missed.
    wake_.wait(lock, [this] { return pending_.has_value() || stop_; });
    if (!pending_) return;  // stopping, and nothing left to write
    Job job = std::move(*pending_);
    pending_.reset();
    busy_ = true;
    // The disk write runs unlocked, so SaveInBackground can set or replace pending_ without
    // waiting for the disk.
    lock.unlock();
    std::vector<std::pair<bool, std::string>> messages;
    const bool ok = WriteJob(job, messages);
    lock.lock();
    busy_ = false;
    // Numbers can jump: if 2 and 3 arrive while job 1 is being written, 3 replaces 2 and written_
    // goes from 1 to 3. Flush waits for it to equal handedOver_, which is then 3 too.
    written_ = job.number;
    lastOk_ = ok;
    // Each job holds the whole map, so a later success makes up for an earlier failure.
    writeFailed_ = !ok;
    if (!messages.empty()) {
      for (auto& m : messages) messages_.push_back(std::move(m));
      hasMessages_ = true;
    }
    done_.notify_all();
  }
}

void PreferenceStore::EndFrame() {
  if (saveRequested_) SaveInBackground();
  ReportWrites();
}

void PreferenceStore::SaveInBackground() {
  // Cleared before the checks, so a refused save is logged once per request and not again on each
  // frame.
  saveRequested_ = false;
  ReportWrites();
  if (!CanSave()) return;
  // After a failed write the save goes ahead even when nothing has changed since.
  if (!dirty_ && !writeFailed_.load()) return;
  Job job = MakeJob();
  dirty_ = false;
  // Reset before the hand-over; done afterwards, it could wipe out a failure the writer had
  // already recorded.
  writeFailed_ = false;
#ifdef __EMSCRIPTEN__
  // No threads in the browser build: the write happens here.
  std::vector<std::pair<bool, std::string>> messages;
  lastOk_ = WriteJob(job, messages);
  writeFailed_ = !lastOk_;
  for (auto& [error, text] : messages) Post(error, std::move(text));
  ReportWrites();
#else
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job.number = ++handedOver_;
    pending_ = std::move(job);  // a copy still waiting is older: the latest wins
    // The thread starts with the first save and serves the later ones. It needs this mutex to
    // begin, so it sees pending_ already set.
    if (!writer_.joinable()) writer_ = std::thread(&PreferenceStore::WriterLoop, this);
  }
  wake_.notify_one();
#endif
}

bool PreferenceStore::Flush() {
  if (saveRequested_) SaveInBackground();
  bool ok = true;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // With nothing handed over both numbers are 0 and the wait ends at once. In the browser build
    // they stay 0, and lastOk_ comes from the direct write.
    done_.wait(lock, [this] { return written_ == handedOver_ && !busy_; });
    ok = lastOk_;
  }
  ReportWrites();
  return ok;
}

bool PreferenceStore::Save() {
  if (!CanSave()) return false;
  // Nothing new to write, but an earlier copy may still be on its way, so its result is waited for
  // and returned.
  if (!dirty_ && !writeFailed_.load()) return Flush();
  SaveInBackground();
  return Flush();
}

}  // namespace platform
