#pragma once
// Logging at three levels. Every line goes to standard error as "I text",
// "W text" or "E text", optionally to a log file, and to the listeners
// (the script driver waits on log lines; tests assert on them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  /// Logs an information line.
  static void Info(std::string_view text);
  /// Logs a warning line.
  static void Warning(std::string_view text);
  /// Logs an error line.
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Also writes every line to this file (appended; created readable by its
  /// owner only); empty closes it.
  static bool SetFile(const std::string& path);
  /// Silences standard error (tests keep their output short); listeners still hear every line.
  static void SetEchoToStderr(bool on);

  using Listener = std::function<void(LogLevel, std::string_view)>;
  /// Adds a listener; returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  /// The level letter used in the line format: 'I', 'W' or 'E'.
  static char Letter(LogLevel level);
};

/// Collects every log line written while it lives, as "I text" lines. For
/// tests, and for the script driver, which waits on lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return lines_; }
  /// Whether some line contains the text.
  bool Contains(std::string_view text) const;
  /// How many lines contain the text.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  int id_;
  std::vector<std::string> lines_;
};

}  // namespace eng
