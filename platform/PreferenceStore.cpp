#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.json";

std::string& ConfiguredFolder() {
  static std::string folder;
  return folder;
}

// Whether the process-wide store has been bound to its folder yet.
bool instanceOpened = false;

std::string ErrnoText() { return std::strerror(errno); }

bool MakeFolder(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (fs::is_directory(dir, ec)) return true;
  eng::Log::Error("PreferenceStore: cannot create the data folder " + dir);
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Flushes the folder itself so that a rename inside it is durable.
bool SyncFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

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
  instanceOpened = true;
  return Instance().Open(dir);
}

std::string PreferenceStore::DataFolder() {
  const std::string& configured = ConfiguredFolder();
  return configured.empty() ? DefaultDataFolder() : configured;
}

std::string PreferenceStore::DefaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (fs::path(xdg) / "brainlab").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (fs::path(home) / ".local" / "share" / "brainlab").string();
  }
  return "brainlab-data";
}

bool PreferenceStore::Open(const std::string& dir) {
  folder_.clear();
  values_.clear();
  dirty_ = false;
  blocked_ = false;
  if (!MakeFolder(dir)) return false;
  folder_ = dir;
  Load();
  return true;
}

std::string PreferenceStore::FilePath() const {
  if (folder_.empty()) return {};
  return (fs::path(folder_) / kFileName).string();
}

void PreferenceStore::Load() {
  const std::string path = FilePath();
  std::error_code ec;
  if (!fs::exists(path, ec)) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    MoveDamagedFileAside("it cannot be read");
    return;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    MoveDamagedFileAside("it is not a JSON object");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      values_.clear();
      MoveDamagedFileAside("the value of " + key + " is not a text");
      return;
    }
    values_[key] = value.get<std::string>();
  }
}

void PreferenceStore::MoveDamagedFileAside(const std::string& why) {
  const std::string path = FilePath();
  const std::string base = path + ".damaged-" + TimeStamp();
  std::string target = base;
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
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
}

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  dirty_ = true;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void PreferenceStore::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool PreferenceStore::Save() {
  if (folder_.empty()) {
    eng::Log::Error("PreferenceStore: no data folder; nothing written");
    return false;
  }
  if (blocked_) {
    eng::Log::Error("PreferenceStore: " + FilePath() +
                    " is damaged and still in place; not overwriting it");
    return false;
  }
  if (!dirty_) return true;

  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  const std::string text = doc.dump();

  const std::string path = FilePath();
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    eng::Log::Error("PreferenceStore: cannot write " + temp + " (" + ErrnoText() +
                    "); kept the old file, will retry at the next save");
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  std::string failure = ok ? "" : ErrnoText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    failure = ErrnoText();
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    failure = ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    eng::Log::Error("PreferenceStore: writing " + path + " failed (" + failure +
                    "); kept the old file, will retry at the next save");
    return false;
  }
  if (!SyncFolder(folder_)) {
    eng::Log::Warning("PreferenceStore: could not flush the folder " + folder_);
  }
  dirty_ = false;
#ifdef __EMSCRIPTEN__
  // In the browser the data folder is kept in the page's storage, which sees
  // the new file only once the page syncs it.
  EM_ASM({ if (Module.syncStorage) Module.syncStorage(); });
#endif
  return true;
}

}  // namespace platform
