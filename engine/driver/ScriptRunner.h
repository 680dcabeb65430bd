#pragma once
// Runs an automation script one frame at a time. The runner does no waiting
// of its own: Tick() is called once per frame (before input is sampled), does
// the work that frame needs and returns. Everything it touches in the game
// goes through DriverHost, so the runner knows no game.
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/driver/Script.h"

namespace eng {

class DriverHost {
 public:
  virtual ~DriverHost() = default;
  // Pointer input in window fractions, delivered through the normal input path.
  virtual void PointerDown(float fx, float fy) = 0;
  virtual void PointerMove(float fx, float fy) = 0;
  virtual void PointerUp() = 0;

  struct ButtonQuery {
    bool found = false;       // an active button object of that name exists
    bool clickable = false;   // active, interactable, visible and not covered
    float fx = 0, fy = 0;     // its centre, window fractions
    bool needsScroll = false; // inside a scroll view but outside its visible area
    float dragFromX = 0, dragFromY = 0, dragToX = 0, dragToY = 0;  // a drag that scrolls toward it
  };
  virtual ButtonQuery QueryButton(const std::string& name) = 0;
  /// An active scene object of that name on screen: its screen point in window fractions.
  virtual bool QueryObject(const std::string& name, float& fx, float& fy) = 0;
  virtual bool Screenshot(const std::string& path) = 0;
  virtual bool Dump(const std::string& path) = 0;
  virtual void SetApplicationPaused(bool paused) = 0;
  /// `spawn KIND`: asks the game to spawn one enemy of the kind as its schedule
  /// would. False (with the reason in `why`) when the game cannot: not in a
  /// scene that spawns, or no such kind. A spawn the game's own rules refuse
  /// (no room on the field) is not a failure.
  virtual bool Spawn(const std::string& kind, std::string& why) {
    why = "no scene here spawns enemies";
    return false;
  }
  /// Seconds of game time elapsed (the runner's clock).
  virtual double Now() = 0;
};

class ScriptRunner {
 public:
  ScriptRunner(std::vector<Step> steps, DriverHost& host);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  /// Does this frame's work. Returns the exit status once the script is over
  /// (0 at its end or `quit`, 3 when a step failed), nothing while it runs.
  std::optional<int> Tick();
  /// How many log lines are held for later log steps (only lines one of them could match).
  size_t LogLinesKept() const { return logKept_.size(); }
  /// The failure message of a failed step (names the line and the step).
  const std::string& error() const { return error_; }

 private:
  enum class Phase { Begin, Working };
  bool Fail(const std::string& why);
  bool FindLog(const std::string& text);
  void Advance();
  bool TapFrames();  // runs a down/up tap over two frames; true when done
  bool DragFrames(float x1, float y1, float x2, float y2, float seconds);
  /// tap-until-* and answer-until-log: the last tap is kTapEvery old (or there was none).
  bool TapDue(double now) const;
  /// tap-until-*: starts a tap on the tap point when the last one is kTapEvery old.
  void TapPointWhenDue(double now);

  std::vector<Step> steps_;
  DriverHost& host_;
  size_t index_ = 0;
  Phase phase_ = Phase::Begin;
  double stepStart_ = 0;
  double lastTap_ = -1;
  int tapFrame_ = 0;
  bool tapping_ = false;
  float tapX_ = 0, tapY_ = 0;
  float tapPointX_ = 0.5f, tapPointY_ = 0.35f;
  // drag state
  bool dragging_ = false;
  double dragStart_ = 0;
  int subPhase_ = 0;
  float targetX_ = 0, targetY_ = 0;
  float dragToX_ = 0, dragToY_ = 0;  // drag-object-to: where the drag ends
  int scrolls_ = 0;
  // The log lines since the script started (or its last log match) that a
  // remaining log step could match, oldest first; no other line is kept.
  bool Wanted(const std::string& line) const;
  std::vector<std::pair<size_t, std::string>> logSteps_;  // (step index, TEXT) of every log step
  std::vector<std::string> logKept_;
  std::string logLine_;
  int logListener_ = 0;
  std::string error_;
};

}  // namespace eng
