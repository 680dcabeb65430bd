#pragma once
// The scene the engine benchmarks measure, built headless on a 720x1280
// display: 40 physics bodies bouncing inside four walls, 60 sprites (the 40
// bodies and 20 free sprites in front of them), one animator on each sprite,
// and 15 UI texts of which `changingTexts` get a new text every frame.
//
// The time of the Render stage (drawing the world and the UI into the frame's
// draw list, re-rendering changed texts) is measured apart, so the rest of
// the frame (input, physics, updates, animation, UI layout) can be told from
// the drawing. Headless, the frame's pixels are filled only when it is read
// (ReadFrame, as a screenshot does).
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"

namespace bench {

/// What was built; sprites counts only sprites whose art was found.
struct SceneCounts {
  int bodies = 0, sprites = 0, animators = 0, texts = 0, changingTexts = 0;
};

class BenchScene {
 public:
  /// Builds the scene; `changingTexts` of its 15 texts change every frame (0 for a scene at rest).
  explicit BenchScene(int changingTexts = 8);
  ~BenchScene();
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

  /// Whether the display opened (a scene without it measures nothing).
  bool ok() const { return display_.isOpen(); }
  const SceneCounts& counts() const { return counts_; }
  /// Destroys everything but the camera (at the end of the next frame): an empty scene.
  void KeepOnlyCamera();
  /// One frame of 1/60 s, with the window's events pumped first as the game does.
  void Frame();
  /// Writes the last frame as a PNG (to look at the scene).
  bool Screenshot(const std::string& path) { return display_.Screenshot(path); }
  /// Reads every pixel of the last frame into `pixels` (sized to the frame), as a screenshot does.
  bool ReadFrame(std::vector<uint32_t>& pixels);
  /// Thread CPU milliseconds of the last frame's Render stage.
  double lastRenderMs() const { return renderMs_; }

 private:
  void Build(int changingTexts);
  eng::Engine engine_;
  eng::Display display_;
  std::unique_ptr<eng::Graphics> graphics_;
  SceneCounts counts_;
  double renderStart_ = 0, renderMs_ = 0;
};

/// Thread CPU time in milliseconds.
double ThreadCpuMs();

/// Resident memory of this process now and at its peak, in MB (from /proc/self/status).
double ResidentMB();
double PeakResidentMB();

}  // namespace bench
