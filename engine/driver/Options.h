#pragma once
// The game binary's command line (the headless driver contract). Parsing
// never runs anything: a bad option is reported and the caller exits 2.
#include <optional>
#include <ostream>
#include <string>

namespace eng {

/// The shortest frame --fixed-dt accepts, seconds.
constexpr float kMinFixedDt = 1e-4f;

struct Options {
  bool headless = false;
  int width = 720, height = 1280;
  std::string dataDir;           // empty: the user's data folder
  std::optional<uint64_t> seed;  // unset: seeded from the clock
  std::optional<float> fixedDt;  // headless default 1/60
  std::string fakeClock;         // ISO 8601 with offset, empty: real clock
  std::string scriptPath;        // "-" reads standard input
  std::string logPath;
  std::optional<float> quitAfter;
  /// Frame time the loop should use: --fixed-dt, else 1/60 headless, else real time (unset).
  std::optional<float> FrameTime() const {
    if (fixedDt) return fixedDt;
    if (headless) return 1.0f / 60.0f;
    return std::nullopt;
  }
};

/// Parses argv into `out`. On a bad or unknown option writes a message to `err`
/// and returns false.
bool ParseOptions(int argc, const char* const* argv, Options& out, std::ostream& err);

/// The usage text.
const char* OptionsUsage();

}  // namespace eng
