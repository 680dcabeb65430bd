#pragma once
// The UI pass. Once per frame (Layout stage) it walks every canvas's
// hierarchy once: places each RectTransform (recomputing only what changed),
// runs layout groups, notes the clip, canvas-group alpha and interaction of
// every graphic, and lists the graphics in draw order and the raycast
// targets in hit order. The Render stage draws the list; the Input stage of
// the next frame hit-tests pointer presses against what was drawn, which is
// what the player saw when touching the screen. The engine owns its UI
// system and runs both passes in its frame; a display only adds drawing.
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class Button;
class Canvas;
class GameObject;
class Graphic;
class Painter;
class RectTransform;
class ScrollRect;
class SpriteCache;

class UISystem {
 public:
  UISystem();
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  /// The UI system of the current engine (each engine owns one), or null without an engine.
  static UISystem* Current();

  /// Places everything (Layout stage).
  void Layout();
  /// Draws the graphics placed by the last Layout.
  void Draw(Painter& painter, SpriteCache& sprites);
  /// Turns this frame's pointer and touch input into presses, releases,
  /// clicks and drags (Input stage, after Input::Sample).
  void ProcessPointers();

  /// The topmost raycast-target graphic at a screen point, as last drawn; null if none.
  Graphic* Raycast(Vec2 screen) const;
  /// The button and the scroll view that a press on `hit` goes to (either may be null).
  static void FindHandlers(const Graphic* hit, Button*& button, ScrollRect*& scroll);
  /// Layout passes run so far.
  long passCount() const { return pass_; }
  /// Graphics drawn in the last pass, in order.
  const std::vector<Graphic*>& drawList() const { return draw_; }
  /// Canvases in the order they draw (from the last pass). Read between
  /// frames (the script driver does), so a canvas destroyed since reads null.
  const std::vector<Ref<Canvas>>& canvases() const { return canvases_; }
  /// Screen pixels a press must travel before it becomes a drag.
  static float DragThreshold();

 private:
  struct Ctx {
    const Affine* toScreen;
    Rect rect;
    float alpha;
    bool interactable;
    bool blocks;
    bool clipped;
    Rect clip;
    float scale;
  };
  struct Pointer {
    int id = 0;
    bool down = false;
    bool dragging = false;
    bool eligible = false;
    Ref<Button> press;
    Ref<ScrollRect> drag;
    Vec2 pressPos, pos;
  };
  void Visit(GameObject* o, const Ctx& ctx);
  Pointer& PointerFor(int id);
  void Down(Pointer& p, Vec2 pos);
  void Move(Pointer& p, Vec2 pos);
  void Up(Pointer& p, Vec2 pos, bool canceled);
  Button* ButtonAt(Vec2 pos) const;

  long pass_ = 0;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Graphic*> draw_;
  std::vector<Ref<Graphic>> hits_;
  std::vector<Button*> buttons_;
  std::vector<Pointer> pointers_;
};

}  // namespace eng
