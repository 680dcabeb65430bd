#pragma once
// A vertical scroll view: `content` moves inside `viewport` (clipped to it)
// when dragged, keeps moving with inertia after release, and is clamped so
// that it never leaves a gap at either end. Content shorter than the
// viewport stays at the top. verticalNormalizedPosition is 1 at the top, 0 at
// the bottom. Runs on unscaled time (it is the player's hand, not the game).
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class RectTransform;

class ScrollRect : public UIBehaviour {
 public:
  ScrollRect();
  ~ScrollRect() override;
  Kind kind() const override { return Kind::ScrollRect; }

  Ref<RectTransform> content;
  /// Null: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool vertical = true;
  bool inertia = true;
  /// Fraction of the velocity left after one second.
  float decelerationRate = 0.135f;
  /// Canvas units per wheel step.
  float scrollSensitivity = 40;
  /// Canvas units per second, y.
  float velocity = 0;

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  bool dragging() const { return dragging_; }
  RectTransform* Viewport() const;

  /// Screen rectangles of the content and the viewport now (scrolls since the last pass included).
  bool Bounds(Rect& contentScreen, Rect& viewScreen) const;
  /// How far (screen pixels, y) the content may still move up / down.
  void Room(float& up, float& down) const;

  // Pointer handling and the per-frame step (used by the UI system).
  void BeginDrag(Vec2 pressScreen);
  void Drag(Vec2 screen);
  void EndDrag();
  void Wheel(float steps);
  void Step(float dt);
  /// Called by the UI pass after it placed the content: applies a pending position.
  void AfterLayout();

  static const std::vector<ScrollRect*>& all();

 private:
  /// Moves the content by a screen offset in y, clamped; returns the part applied.
  float MoveContent(float dy);
  bool dragging_ = false;
  Vec2 dragStartPointer_, lastPointer_;
  float dragStartY_ = 0;
  float prevY_ = 0;
  double lastMove_ = 0;  // unscaled time of the last drag movement
  float pending_ = -1;  // a normalized position asked for before the content was placed
};

}  // namespace eng
