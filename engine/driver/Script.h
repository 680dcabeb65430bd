#pragma once
// Automation scripts: one step per line, '#' comments, blank lines ignored.
// Coordinates are fractions of the window (x right, y down); times are
// seconds of game time.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace eng {

enum class StepKind {
  Wait, Tap, Press, Move, Release, Drag, Click, Hold, TapPoint, TapUntilClick, TapUntilLog,
  AnswerUntilLog, UntilLog, Screenshot, Dump, TapObject, DragObject, DragObjectTo, Spawn, Pause, Resume, Quit
};

struct Step {
  StepKind kind = StepKind::Wait;
  int line = 0;          // 1-based line number in the script
  std::string source;    // the line as written (trimmed), for messages
  std::string text;      // NAME, TEXT, FILE or KIND
  std::string target;    // drag-object-to: the object the drag ends over
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float seconds = 0;     // wait/drag/hold duration
  float timeout = 30;    // for the waiting steps
  int answer = 0;        // answer-until-log: which Button_Answer_N to give
};

/// Parses a script. On the first bad line writes "line N: ..." to `err` and returns false.
/// A byte order mark before the first line is skipped; a line holding a NUL byte is bad.
bool ParseScript(std::istream& in, std::vector<Step>& out, std::ostream& err);

/// Default timeout of waiting steps, seconds of game time.
constexpr float kDefaultStepTimeout = 30;
/// The longest wait, duration or timeout a step may have (a day of game time).
constexpr float kMaxStepSeconds = 86400;

/// Reads a whole text as a finite number; false when it is empty, not finite
/// (inf, nan) or anything follows the number.
bool ParseNumber(const std::string& text, float& out);

}  // namespace eng
