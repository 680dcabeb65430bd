/*
 * Builds one line per message from a level letter, a space, the text and a newline, then sends it
 * to standard error, the optional file and the listeners, in that order. The level methods all end
 * in Write, and LogCapture is itself a listener for as long as it lives. The settings, listener
 * list and line buffer are shared by the whole process with no lock, so calls must not overlap
 * across threads.
 */
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace eng {
namespace {

struct LogState {
  FILE* file = nullptr;
  bool echo = true;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
  std::string line;  // reused so that logging does not allocate once warm
};

// Built at first use, so a log call made while other statics are still being set up finds it
// ready.
LogState& State() {
  static LogState s;
  return s;
}

}  // namespace

char Log::Letter(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return 'I';
    case LogLevel::Warning: return 'W';
    case LogLevel::Error: return 'E';
  }
  return '?';
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  s.line.clear();
  s.line.push_back(Letter(level));
  s.line.push_back(' ');
  s.line.append(text);
  s.line.push_back('\n');
  if (s.echo) std::fwrite(s.line.data(), 1, s.line.size(), stderr);
  if (s.file) {
    std::fwrite(s.line.data(), 1, s.line.size(), s.file);
    std::fflush(s.file);
  }
  // A listener may add or remove listeners; iterate over a snapshot by index.
  for (size_t i = 0; i < s.listeners.size(); ++i) {
    // Called through a copy: the listener may remove itself or add others, which would destroy or
    // move the stored function while it runs.
    auto listener = s.listeners[i].second;
    listener(level, text);
  }
}

bool Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file) std::fclose(s.file);
  // Cleared before the open, so a failure leaves file logging off instead of a closed handle.
  s.file = nullptr;
  if (path.empty()) return true;
  // The log may hold what the game saves: only its owner may read it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  s.file = ::fdopen(fd, "a");
  if (s.file == nullptr) ::close(fd);
  return s.file != nullptr;
}

void Log::SetEchoToStderr(bool on) { State().echo = on; }

int Log::AddListener(Listener listener) {
  LogState& s = State();
  // Ids are not reused, so removing one twice does nothing.
  int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  auto& l = State().listeners;
  for (auto it = l.begin(); it != l.end(); ++it) {
    if (it->first == id) {
      l.erase(it);
      return;
    }
  }
}

LogCapture::LogCapture() {
  // The listener holds this object's address, so the destructor must remove it.
  id_ = Log::AddListener([this](LogLevel level, std::string_view text) {
    std::string line(1, Log::Letter(level));
    line += ' ';
    line += text;
    lines_.push_back(std::move(line));
  });
}

LogCapture::~LogCapture() { Log::RemoveListener(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences, and the level prefix is searched too.
int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
