/*
 * Turns the text of an automation script into a list of Step records. Each line is cut at its
 * comment, trimmed and split into a verb and arguments; the verb is looked up in kSteps, and the
 * kind found there decides how the arguments are read and checked. ParseNumber reads the numbers,
 * so the range checks that follow it deal with finite values. Parsing stops at the first bad line,
 * and the steps of the lines before it are in the output by then.
 */
#include "engine/driver/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {
namespace {

struct Spec {
  const char* name;
  StepKind kind;
};

// A new verb needs a row here as well as a StepKind and a case in ParseScript's switch; a script
// can't reach a kind that has no row.
constexpr Spec kSteps[] = {
    {"wait", StepKind::Wait},
    {"tap", StepKind::Tap},
    {"press", StepKind::Press},
    {"move", StepKind::Move},
    {"release", StepKind::Release},
    {"drag", StepKind::Drag},
    {"click", StepKind::Click},
    {"hold", StepKind::Hold},
    {"tap-point", StepKind::TapPoint},
    {"tap-until-click", StepKind::TapUntilClick},
    {"tap-until-log", StepKind::TapUntilLog},
    {"answer-until-log", StepKind::AnswerUntilLog},
    {"until-log", StepKind::UntilLog},
    {"screenshot", StepKind::Screenshot},
    {"dump", StepKind::Dump},
    {"tap-object", StepKind::TapObject},
    {"drag-object", StepKind::DragObject},
    {"drag-object-to", StepKind::DragObjectTo},
    {"spawn", StepKind::Spawn},
    {"pause", StepKind::Pause},
    {"resume", StepKind::Resume},
    {"quit", StepKind::Quit},
};

// Counting '\r' as blank lets scripts with CRLF line ends parse like others, since getline removes
// just the '\n'. Text made of blanks alone gives an empty string.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

bool ParseNumber(const std::string& s, float& out) {
  // strtof stops at a NUL, so without this test a 5 followed by a NUL and more text would pass as
  // 5.
  if (s.empty() || s.find('\0') != std::string::npos) return false;
  char* end = nullptr;
  // `out` is written even when the result is false. "1.5s" fails because `end` stops at the 's',
  // and "1e99" overflows to infinity and fails the finite test.
  out = std::strtof(s.c_str(), &end);
  // inf and nan would make a step wait for ever.
  return end && *end == '\0' && std::isfinite(out);
}

bool ParseScript(std::istream& in, std::vector<Step>& out, std::ostream& err) {
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Editors may begin a UTF-8 file with a byte order mark.
    if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
    if (raw.find('\0') != std::string::npos) {
      err << "line " << lineNo << ": holds a NUL byte\n";
      return false;
    }
    // A '#' starts a comment, except inside the TEXT of a log step, where
    // it would be part of what to wait for only if escaped; keep it simple:
    // comments start at a '#' that begins the line or follows a space.
    std::string line = raw;
    // A '#' inside a word stays: "until-log a#b # note" is cut to "until-log a#b ".
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    }
    line = Trim(line);
    if (line.empty()) continue;

    std::istringstream words(line);
    std::string verb;
    words >> verb;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // The line is trimmed, so the verb starts at 0. This remainder keeps the inner spacing that
    // splitting into args loses.
    std::string rest = Trim(line.substr(verb.size()));

    Step st;
    st.line = lineNo;
    st.source = line;
    const Spec* spec = nullptr;
    for (auto& s : kSteps)
      if (verb == s.name) spec = &s;
    auto fail = [&](const std::string& why) {
      err << "line " << lineNo << ": " << why << ": " << line << "\n";
      return false;
    };
    if (!spec) return fail("unknown step '" + verb + "'");
    st.kind = spec->kind;

    // The count is checked before args is indexed, so `count` must equal the number of pointers
    // passed.
    auto nums = [&](size_t count, std::initializer_list<float*> dst) -> bool {
      if (args.size() != count) return false;
      size_t i = 0;
      for (float* d : dst)
        if (!ParseNumber(args[i++], *d)) return false;
      return true;
    };
    auto fraction = [](float v) { return v >= 0 && v <= 1; };
    // NAME [T]: the last word is a timeout when it is a number and there are two words.
    auto nameWithTimeout = [&]() -> bool {
      if (args.empty() || args.size() > 2) return false;
      st.text = args[0];
      // "click Play 5" waits up to 5 seconds, "click Play" keeps Step's default of 30, and "click
      // Play now" is refused.
      if (args.size() == 2) return ParseNumber(args[1], st.timeout) && st.timeout > 0;
      return true;
    };

    bool ok = true;
    switch (st.kind) {
      case StepKind::Wait:
        ok = nums(1, {&st.seconds}) && st.seconds >= 0;
        break;
      case StepKind::Tap:
      case StepKind::Press:
      case StepKind::Move:
      case StepKind::TapPoint:
        ok = nums(2, {&st.x1, &st.y1}) && fraction(st.x1) && fraction(st.y1);
        break;
      case StepKind::Drag:
        ok = nums(5, {&st.x1, &st.y1, &st.x2, &st.y2, &st.seconds}) && fraction(st.x1) &&
             fraction(st.y1) && fraction(st.x2) && fraction(st.y2) && st.seconds >= 0;
        break;
      case StepKind::Click:
      case StepKind::TapUntilClick:
      case StepKind::TapObject:
        ok = nameWithTimeout();
        break;
      case StepKind::Hold:
        ok = args.size() == 2 && ParseNumber(args[1], st.seconds) && st.seconds >= 0;
        if (ok) st.text = args[0];
        break;
      case StepKind::TapUntilLog:
      case StepKind::UntilLog:
      case StepKind::AnswerUntilLog: {
        // answer-until-log first takes the answer's number (1 = the top answer).
        if (st.kind == StepKind::AnswerUntilLog) {
          float n = 0;
          // Comparing with the cast value refuses fractions: 2.5 becomes 2 and differs. Two words
          // are needed because TEXT must follow the number.
          if (args.size() < 2 || !ParseNumber(args[0], n) || n < 1 || n != static_cast<float>(static_cast<int>(n))) {
            ok = false;
            break;
          }
          st.answer = static_cast<int>(n);
          args.erase(args.begin());
          // The number has to leave both args and rest, or it would end up in TEXT: "2 Stage clear
          // 60" becomes "Stage clear 60".
          rest = Trim(rest.substr(rest.find_first_of(" \t")));
        }
        // TEXT may contain spaces; a trailing number is the timeout.
        if (args.empty()) {
          ok = false;
          break;
        }
        float t;
        // A positive number after at least one other word is the timeout: "Stage clear 60" waits
        // 60 seconds for "Stage clear". A lone "60" is TEXT.
        if (args.size() >= 2 && ParseNumber(args.back(), t) && t > 0) {
          st.timeout = t;
          size_t cut = rest.find_last_of(" \t");
          st.text = Trim(rest.substr(0, cut));
        } else {
          st.text = rest;
        }
        ok = !st.text.empty();
        break;
      }
      case StepKind::Screenshot:
      case StepKind::Dump:
        ok = !rest.empty();
        st.text = rest;
        break;
      case StepKind::DragObject:
        // The drag starts wherever the object is at run time, so the script gives just the end
        // point, kept in x2 and y2.
        ok = (args.size() == 4 || args.size() == 5) && ParseNumber(args[1], st.x2) &&
             ParseNumber(args[2], st.y2) && ParseNumber(args[3], st.seconds) && fraction(st.x2) &&
             fraction(st.y2) && st.seconds >= 0 &&
             (args.size() == 4 || (ParseNumber(args[4], st.timeout) && st.timeout > 0));
        if (ok) st.text = args[0];
        break;
      case StepKind::DragObjectTo:
        ok = (args.size() == 3 || args.size() == 4) && ParseNumber(args[2], st.seconds) && st.seconds >= 0 &&
             (args.size() == 3 || (ParseNumber(args[3], st.timeout) && st.timeout > 0));
        if (ok) {
          st.text = args[0];
          st.target = args[1];
        }
        break;
      case StepKind::Spawn:
        ok = args.size() == 1;
        if (ok) st.text = args[0];
        break;
      case StepKind::Release:
      case StepKind::Pause:
      case StepKind::Resume:
      case StepKind::Quit:
        ok = args.empty();
        break;
    }
    // A step may wait at most a day of game time: more would hang the run.
    if (ok && (st.seconds > kMaxStepSeconds || st.timeout > kMaxStepSeconds)) {
      // Well-formed arguments with too long a time get this message instead of the general one
      // below.
      return fail("times are at most " + std::to_string(static_cast<int>(kMaxStepSeconds)) + " seconds");
    }
    if (!ok) return fail("bad arguments for '" + verb + "'");
    out.push_back(std::move(st));
  }
  return true;
}

}  // namespace eng
