/*
 * Plays parsed steps against a DriverHost, one Tick per frame. Tick works on the step at index_:
 * when it is done, Advance clears the per-step state and Tick either goes on to the next step or
 * ends the frame; a step still waiting returns nothing and is picked up at the next Tick from the
 * phase, tap and drag members. Log lines come in from the side: a listener set up in the
 * constructor keeps those that the current or a later step could match, and FindLog uses them up
 * in order.
 */
#include "engine/driver/ScriptRunner.h"

namespace eng {

namespace {
constexpr double kTapEvery = 0.25;  // tap-until-* tap interval
constexpr int kMaxScrollDrags = 40;
}  // namespace

ScriptRunner::ScriptRunner(std::vector<Step> steps, DriverHost& host) : steps_(std::move(steps)), host_(host) {
  for (size_t i = 0; i < steps_.size(); ++i) {
    const StepKind k = steps_[i].kind;
    if (k == StepKind::UntilLog || k == StepKind::TapUntilLog || k == StepKind::AnswerUntilLog) {
      logSteps_.emplace_back(i, steps_[i].text);
    }
  }
  if (logSteps_.empty()) return;
  // The callback holds `this`, so the destructor has to remove it. Listening from construction on
  // lets a log step match a line written while an earlier step was still running.
  logListener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
    // The level letter and a space go in front, so TEXT can match on the level too.
    logLine_.assign(1, Log::Letter(level));
    logLine_ += ' ';
    logLine_ += text;
    if (Wanted(logLine_)) logKept_.push_back(logLine_);
  });
}

ScriptRunner::~ScriptRunner() {
  if (logListener_ != 0) Log::RemoveListener(logListener_);
}

bool ScriptRunner::Wanted(const std::string& line) const {
  for (const auto& [step, text] : logSteps_) {
    // Steps before index_ are over, so a text that just they looked for no longer keeps a line.
    if (step >= index_ && line.find(text) != std::string::npos) return true;
  }
  return false;
}

bool ScriptRunner::Fail(const std::string& why) {
  // Reads the step at index_, so it has to run before any Advance. Once error_ is set, later Ticks
  // return 3 as well.
  const Step& s = steps_[index_];
  error_ = "script line " + std::to_string(s.line) + ": step '" + s.source + "' failed: " + why;
  return false;
}

// Takes the oldest match, so log texts must turn up in script order: with A, B and C kept, a match
// on B leaves C, and two steps with the same TEXT need two lines.
bool ScriptRunner::FindLog(const std::string& text) {
  for (size_t i = 0; i < logKept_.size(); ++i) {
    if (logKept_[i].find(text) != std::string::npos) {
      // This line and those before it can match no later step.
      logKept_.erase(logKept_.begin(), logKept_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      return true;
    }
  }
  return false;
}

void ScriptRunner::Advance() {
  ++index_;
  phase_ = Phase::Begin;
  tapping_ = false;
  dragging_ = false;
  subPhase_ = 0;
  scrolls_ = 0;
  // -1 means no tap yet, so the next tapping step taps at once. The tap point is not cleared here:
  // it lasts until another tap-point step.
  lastTap_ = -1;
}

bool ScriptRunner::TapFrames() {
  if (!tapping_) {
    tapping_ = true;
    tapFrame_ = 0;
  }
  // The press goes out on one call and the release on the next. tapping_ stays set in between, and
  // the caller must call again until the result is true.
  if (tapFrame_ == 0) {
    host_.PointerDown(tapX_, tapY_);
    tapFrame_ = 1;
    return false;
  }
  host_.PointerUp();
  tapping_ = false;
  return true;
}

bool ScriptRunner::DragFrames(float x1, float y1, float x2, float y2, float seconds) {
  double now = host_.Now();
  if (!dragging_) {
    dragging_ = true;
    dragStart_ = now;
    host_.PointerDown(x1, y1);
    return false;
  }
  // With a start at 10 and 2 seconds, now = 10.5 gives t = 0.25, so a drag from x 0.2 to 0.6 is at
  // 0.3. Zero seconds avoids the division and ends on the second call.
  double t = seconds > 0 ? (now - dragStart_) / seconds : 1.0;
  if (t >= 1.0) {
    // A frame rarely falls exactly on the end time, so the pointer is put on the end point before
    // the release.
    host_.PointerMove(x2, y2);
    host_.PointerUp();
    dragging_ = false;
    return true;
  }
  host_.PointerMove(x1 + (x2 - x1) * static_cast<float>(t), y1 + (y2 - y1) * static_cast<float>(t));
  return false;
}

// The small slack keeps rounding in the clock from delaying a tap by a frame.
bool ScriptRunner::TapDue(double now) const { return lastTap_ < 0 || now - lastTap_ >= kTapEvery - 1e-9; }

void ScriptRunner::TapPointWhenDue(double now) {
  if (!TapDue(now)) return;
  lastTap_ = now;
  tapX_ = tapPointX_;
  tapY_ = tapPointY_;
  // Sends just the press; the caller must see tapping_ at the next Tick and call TapFrames again
  // for the release.
  TapFrames();
}

std::optional<int> ScriptRunner::Tick() {
  // Several instantaneous steps may run in one frame; a step that needs
  // frames returns and continues at the next Tick.
  for (int guard = 0; guard < 10000; ++guard) {
    if (!error_.empty()) return 3;
    if (index_ >= steps_.size()) return 0;
    const Step& s = steps_[index_];
    double now = host_.Now();
    if (phase_ == Phase::Begin) {
      phase_ = Phase::Working;
      stepStart_ = now;
    }
    auto timedOut = [&] { return now - stepStart_ > s.timeout; };

    switch (s.kind) {
      case StepKind::Wait:
        if (now - stepStart_ + 1e-9 < s.seconds) return std::nullopt;
        Advance();
        continue;
      case StepKind::Tap:
        tapX_ = s.x1;
        tapY_ = s.y1;
        if (!TapFrames()) return std::nullopt;
        Advance();
        return std::nullopt;  // the release frame belongs to this step
      case StepKind::Press:
        host_.PointerDown(s.x1, s.y1);
        Advance();
        return std::nullopt;
      case StepKind::Move:
        host_.PointerMove(s.x1, s.y1);
        Advance();
        return std::nullopt;
      case StepKind::Release:
        host_.PointerUp();
        Advance();
        return std::nullopt;
      case StepKind::Drag:
        if (!DragFrames(s.x1, s.y1, s.x2, s.y2, s.seconds)) return std::nullopt;
        Advance();
        return std::nullopt;
      case StepKind::TapPoint:
        tapPointX_ = s.x1;
        tapPointY_ = s.y1;
        Advance();
        continue;
      case StepKind::Click:
      case StepKind::Hold:
      case StepKind::TapUntilClick: {
        // subPhase 0: look for the button (tapping the tap-point for tap-until-click);
        // 1: scrolling it into view; 2: tapping or holding it.
        if (subPhase_ == 1) {
          // tapX_ and tapY_ hold the start of the scroll drag here. The button is looked up again
          // in the next frame, not in the one that sends the release.
          if (!DragFrames(tapX_, tapY_, targetX_, targetY_, 0.3f)) return std::nullopt;
          subPhase_ = 0;
          return std::nullopt;
        }
        if (subPhase_ == 2) {
          if (s.kind == StepKind::Hold) {
            // Hold uses the drag members as its pressed flag and start time; Advance clears the
            // flag.
            if (!dragging_) {
              dragging_ = true;
              dragStart_ = now;
              host_.PointerDown(tapX_, tapY_);
              return std::nullopt;
            }
            if (now - dragStart_ + 1e-9 < s.seconds) return std::nullopt;
            host_.PointerUp();
            Advance();
            return std::nullopt;
          }
          if (!TapFrames()) return std::nullopt;
          Advance();
          return std::nullopt;
        }
        if (tapping_) {  // finishing a tap on the tap-point
          // The release must go out before a button is looked up, or TapFrames would take the
          // press on that button for the second half of this tap.
          TapFrames();
          return std::nullopt;
        }
        DriverHost::ButtonQuery q = host_.QueryButton(s.text);
        if (q.clickable) {
          tapX_ = q.fx;
          tapY_ = q.fy;
          subPhase_ = 2;
          continue;
        }
        if (q.found && q.needsScroll) {
          // Scrolling is bounded by this count, not by the timeout: the 41st drag asked for fails
          // the step.
          if (++scrolls_ > kMaxScrollDrags) return Fail("could not scroll '" + s.text + "' into view"), 3;
          tapX_ = q.dragFromX;
          tapY_ = q.dragFromY;
          targetX_ = q.dragToX;
          targetY_ = q.dragToY;
          subPhase_ = 1;
          continue;
        }
        if (timedOut())
          return Fail(q.found ? "button '" + s.text + "' not clickable (inactive, not interactable or covered)"
                              : "button '" + s.text + "' not found"),
                 3;
        if (s.kind == StepKind::TapUntilClick) TapPointWhenDue(now);
        return std::nullopt;
      }
      case StepKind::TapUntilLog:
        // Releasing comes before the log check, so the step can't advance with the pointer still
        // down.
        if (tapping_) {
          TapFrames();
          return std::nullopt;
        }
        if (FindLog(s.text)) {
          Advance();
          continue;
        }
        if (timedOut()) return Fail("no log line containing '" + s.text + "'"), 3;
        TapPointWhenDue(now);
        return std::nullopt;
      case StepKind::AnswerUntilLog: {
        // A player who always gives the same answer: the answer button is
        // tapped instead of the tap point whenever it can be clicked.
        if (tapping_) {
          TapFrames();
          return std::nullopt;
        }
        if (FindLog(s.text)) {
          Advance();
          continue;
        }
        if (timedOut()) return Fail("no log line containing '" + s.text + "'"), 3;
        if (!TapDue(now)) return std::nullopt;
        // Looked up only when a tap is due. While the button can't be clicked, the tap goes to the
        // tap point, (0.5, 0.35) unless a step has set it.
        DriverHost::ButtonQuery q = host_.QueryButton("Button_Answer_" + std::to_string(s.answer));
        lastTap_ = now;
        tapX_ = q.clickable ? q.fx : tapPointX_;
        tapY_ = q.clickable ? q.fy : tapPointY_;
        TapFrames();
        return std::nullopt;
      }
      case StepKind::UntilLog:
        if (FindLog(s.text)) {
          Advance();
          continue;
        }
        if (timedOut()) return Fail("no log line containing '" + s.text + "'"), 3;
        return std::nullopt;
      case StepKind::Screenshot:
        if (!host_.Screenshot(s.text)) return Fail("could not write " + s.text), 3;
        Advance();
        continue;
      case StepKind::Dump:
        if (!host_.Dump(s.text)) return Fail("could not write " + s.text), 3;
        Advance();
        continue;
      case StepKind::TapObject:
      case StepKind::DragObject: {
        if (subPhase_ == 2) {
          bool done = s.kind == StepKind::TapObject ? TapFrames()
                                                    : DragFrames(targetX_, targetY_, s.x2, s.y2, s.seconds);
          if (!done) return std::nullopt;
          Advance();
          return std::nullopt;
        }
        float fx, fy;
        if (host_.QueryObject(s.text, fx, fy)) {
          tapX_ = targetX_ = fx;
          tapY_ = targetY_ = fy;
          // The point is taken once, so an object that moves afterwards is not followed. For
          // drag-object it is the start of the drag.
          subPhase_ = 2;
          continue;
        }
        if (timedOut()) return Fail("object '" + s.text + "' not on screen"), 3;
        return std::nullopt;
      }
      case StepKind::DragObjectTo: {
        if (subPhase_ == 2) {
          if (!DragFrames(targetX_, targetY_, dragToX_, dragToY_, s.seconds)) return std::nullopt;
          Advance();
          return std::nullopt;
        }
        float fx, fy, tx, ty;
        // Both objects must be on screen in the same frame; their points then stay fixed for the
        // whole drag.
        if (host_.QueryObject(s.text, fx, fy) && host_.QueryObject(s.target, tx, ty)) {
          targetX_ = fx;
          targetY_ = fy;
          dragToX_ = tx;
          dragToY_ = ty;
          subPhase_ = 2;
          continue;
        }
        if (timedOut()) return Fail("objects '" + s.text + "' and '" + s.target + "' not both on screen"), 3;
        return std::nullopt;
      }
      case StepKind::Spawn: {
        std::string why;
        if (!host_.Spawn(s.text, why)) return Fail("cannot spawn " + s.text + ": " + why), 3;
        Advance();
        continue;
      }
      case StepKind::Pause:
        host_.SetApplicationPaused(true);
        Advance();
        return std::nullopt;
      case StepKind::Resume:
        host_.SetApplicationPaused(false);
        Advance();
        return std::nullopt;
      case StepKind::Quit:
        // Moving to the end makes later Ticks return 0 too and stops further log lines from being
        // kept.
        index_ = steps_.size();
        return 0;
    }
  }
  // Reached when 10000 passes went by without a step that needs a frame; the script goes on at the
  // next Tick.
  return std::nullopt;
}

}  // namespace eng
