#pragma once
// Questions an automation script asks about what is on screen, answered from
// the last UI pass (what was drawn) and the main camera. Window fractions:
// x to the right, y downwards, 0..1, as scripts write them.
#include <string_view>

#include "engine/Math.h"

namespace eng {

class GameObject;
class Button;

struct UIButtonState {
  /// An active, enabled button on an object of that name was found (and drawn).
  bool found = false;
  /// It can be used: interactable, also through its canvas groups.
  bool interactable = false;
  /// Another UI element takes hits at its centre (the topmost raycast target
  /// there is neither the button nor one of its children).
  bool covered = false;
  /// Its centre, window fractions.
  Vec2 center;
  /// It lies inside a scroll view.
  bool inScrollView = false;
  /// Its centre lies in the scroll view's visible area (always true outside scroll views).
  bool inViewport = true;
  /// Its centre lies on the screen.
  bool onScreen = true;
  /// A drag (window fractions) inside the scroll view that moves the button
  /// toward the visible area; set when !inViewport.
  Vec2 dragFrom, dragTo;
  Button* button = nullptr;

  bool clickable() const { return found && interactable && !covered && inViewport && onScreen; }
};

namespace UIQuery {

/// Finds the button on an active object named `name`. With several, the one a
/// person could press is preferred (clickable first, then the topmost).
UIButtonState FindButton(std::string_view name);
/// The state of one button.
UIButtonState Inspect(Button* button);
/// The object whose graphic is the topmost raycast target at a window point, or null.
GameObject* HitTest(Vec2 windowFraction);
/// The screen point of a world object through the main camera, in window
/// fractions; false without a main camera.
bool WorldToWindow(const GameObject* obj, Vec2& windowFraction);
/// Whether a world object's position is inside the main camera's view.
bool IsOnScreen(const GameObject* obj);
/// Window fractions <-> screen pixels.
Vec2 ScreenToWindow(Vec2 screen);
Vec2 WindowToScreen(Vec2 windowFraction);

}  // namespace UIQuery
}  // namespace eng
