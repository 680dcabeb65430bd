#pragma once
// Small builders for the objects the collect scene is made of: UI
// rectangles, images and texts of the interface atlas in the game's font,
// buttons with captions, world sprites and animators of the game's
// animation data.
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace eng

namespace CollectUI {

/// Sets (or adds) the object's rectangle: anchors, pivot, anchored position, size delta.
eng::RectTransform* Rect(eng::GameObject* o, eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 pivot, eng::Vec2 pos,
                         eng::Vec2 size);
/// A new UI object under `parent` with its rectangle.
eng::GameObject* UI(std::string_view name, eng::GameObject* parent, eng::Vec2 aMin, eng::Vec2 aMax,
                    eng::Vec2 pivot, eng::Vec2 pos, eng::Vec2 size);
/// A UI object filling its parent, less `inset` on every side.
eng::GameObject* Fill(std::string_view name, eng::GameObject* parent, float inset = 0);
/// An image of the interface atlas (a plain rectangle of its colour without one); sliced when the sprite has a border.
eng::Image* AddImage(eng::GameObject* o, const char* sprite, eng::Color c, bool raycast = true);
/// A text in the game's font, with an ink outline when `outline` is above 0.
eng::Text* AddText(eng::GameObject* o, std::string_view s, int size, eng::Color c, eng::Text::Anchor anchor,
                   float outline = 0);
/// An animator playing the controller at `path` (relative to the animation folder).
eng::Animator* Animate(eng::GameObject* o, std::string_view path);
/// A button with its frame image and, when given, a centred caption.
eng::Button* MakeButton(eng::GameObject* o, const char* sprite, eng::Color frame, std::string_view caption, int size,
                        eng::Color textColor);
/// A world sprite object at a local position, in a sorting layer and order.
eng::SpriteRenderer* WorldSprite(std::string_view name, eng::GameObject* parent, eng::Vec2 pos, const char* sprite,
                                 const char* layer, int order);

}  // namespace CollectUI
