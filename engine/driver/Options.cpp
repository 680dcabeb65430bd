/*
 * Turns the command line into an Options value, one option at a time from left to right. Each
 * branch fetches its value through the value lambda, checks it and stores it; the first problem
 * writes a message with the usage text to err and ends parsing with false. Fields set before that
 * point keep their new values, so out should be used only after true. A repeated option overrides
 * the earlier one.
 */
#include "engine/driver/Options.h"

#include <charconv>

#include "engine/driver/Script.h"

namespace eng {
namespace {

bool ParseSize(const std::string& s, int& w, int& h) {
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  auto a = std::from_chars(s.data(), s.data() + x, w);
  auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  // Both numbers must use up their whole part, so "720x1280" passes but "720x1280p" and "720x" do
  // not.
  return a.ec == std::errc() && a.ptr == s.data() + x && b.ec == std::errc() &&
         b.ptr == s.data() + s.size() && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

const char* OptionsUsage() {
  return "usage: brainlab [--headless] [--size WxH] [--data-dir DIR] [--seed N] [--fixed-dt S]\n"
         "                [--fake-clock ISO8601] [--script FILE|-] [--log FILE] [--quit-after S]\n";
}

bool ParseOptions(int argc, const char* const* argv, Options& out, std::ostream& err) {
  for (int i = 1; i < argc; ++i) {
    std::string opt = argv[i];
    auto value = [&](std::string& v) -> bool {
      if (i + 1 >= argc) {
        err << "brainlab: option " << opt << " needs a value\n" << OptionsUsage();
        return false;
      }
      // Stepping i here keeps the loop from reading the value as an option. The next argument is
      // taken even if it starts with dashes.
      v = argv[++i];
      return true;
    };
    auto bad = [&](const std::string& v) {
      err << "brainlab: bad value for " << opt << ": '" << v << "'\n" << OptionsUsage();
      return false;
    };
    std::string v;
    if (opt == "--headless") {
      out.headless = true;
    } else if (opt == "--size") {
      if (!value(v)) return false;
      if (!ParseSize(v, out.width, out.height)) return bad(v);
    } else if (opt == "--data-dir") {
      if (!value(v)) return false;
      // An empty dataDir means the user's data folder, so an explicit empty value is refused, not
      // read as that default.
      if (v.empty()) return bad(v);
      out.dataDir = v;
    } else if (opt == "--seed") {
      if (!value(v)) return false;
      uint64_t n = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), n);
      // The unsigned parse takes no minus sign, so "-1" is refused, as are trailing characters and
      // numbers beyond 64 bits.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return bad(v);
      out.seed = n;
    } else if (opt == "--fixed-dt") {
      if (!value(v)) return false;
      float f;
      // Below 0.1 ms a frame a scripted second would take ten thousand frames and more.
      if (!ParseNumber(v, f) || f < kMinFixedDt || f > 1) return bad(v);
      out.fixedDt = f;
    } else if (opt == "--fake-clock") {
      if (!value(v)) return false;
      if (v.size() < 19) return bad(v);  // checked fully by the clock
      out.fakeClock = v;
    } else if (opt == "--script") {
      if (!value(v)) return false;
      if (v.empty()) return bad(v);
      out.scriptPath = v;
    } else if (opt == "--log") {
      if (!value(v)) return false;
      if (v.empty()) return bad(v);
      out.logPath = v;
    } else if (opt == "--quit-after") {
      if (!value(v)) return false;
      float f;
      // Written as a negated comparison so that NaN is refused too; f < 0 would let it through.
      if (!ParseNumber(v, f) || !(f >= 0)) return bad(v);
      out.quitAfter = f;
    } else if (opt == "--help" || opt == "-h") {
      err << OptionsUsage();
      // Help also returns false, so the caller does not go on to run the game.
      return false;
    } else {
      err << "brainlab: unknown option '" << opt << "'\n" << OptionsUsage();
      return false;
    }
  }
  return true;
}

}  // namespace eng
