/*
 * Assembles interface and world objects piece by piece and returns a raw pointer to the component
 * or object it made, so the caller can go on wiring it. New UI objects get their rectangle from
 * Rect; Fill is the same path with stretched anchors, and MakeButton stacks a frame image, a
 * button and a filled text child. Nothing is remembered between calls.
 */
#include "collect_scene/CollectUI.h"

#include <string>

#include "dialogue/FukidashiLayout.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CollectUI {

namespace {
const eng::Color kInk = eng::Color::Hex(0x1b2033);

// The "ui" atlas is asked first, so its sprite wins over another of the same name elsewhere. The
// pointer is borrowed from the atlas entry, which keeps ownership.
eng::Sprite* UISprite(const char* name) {
  if (auto* atlas = eng::Sprites::Atlas("ui")) {
    auto it = atlas->sprites().find(name);
    if (it != atlas->sprites().end()) return it->second.get();
  }
  return eng::Sprites::Find(name);
}
}  // namespace

eng::RectTransform* Rect(eng::GameObject* o, eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 pivot, eng::Vec2 pos,
                         eng::Vec2 size) {
  auto* rt = o->GetComponent<eng::RectTransform>();
  if (!rt) rt = o->AddComponent<eng::RectTransform>();
  rt->Set(aMin, aMax, pivot, pos, size);
  return rt;
}

eng::GameObject* UI(std::string_view name, eng::GameObject* parent, eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 pivot,
                    eng::Vec2 pos, eng::Vec2 size) {
  auto* o = eng::GameObject::Create(std::string(name), parent);
  Rect(o, aMin, aMax, pivot, pos, size);
  return o;
}

eng::GameObject* Fill(std::string_view name, eng::GameObject* parent, float inset) {
  // With the anchors at the parent's corners the size is a difference from the parent's, hence the
  // minus: an inset of 8 gives -16, which the centred pivot splits into 8 on each side.
  return UI(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
}

eng::Image* AddImage(eng::GameObject* o, const char* sprite, eng::Color c, bool raycast) {
  auto* img = o->AddComponent<eng::Image>();
  img->sprite = sprite ? UISprite(sprite) : nullptr;
  if (img->sprite && img->sprite->hasBorder()) img->type = eng::Image::Type::Sliced;
  img->color = c;
  img->raycastTarget = raycast;
  return img;
}

eng::Text* AddText(eng::GameObject* o, std::string_view s, int size, eng::Color c, eng::Text::Anchor anchor,
                   float outline) {
  auto* t = o->AddComponent<eng::Text>();
  t->SetText(s);
  t->fontSize = size;
  t->color = c;
  t->alignment = anchor;
  // Labels stay out of hit testing, so the caption over a button does not become the touched
  // object.
  t->raycastTarget = false;
  t->fontPath = FukidashiLayout::FONT_PATH;
  if (outline > 0) {
    t->outlineWidth = outline;
    t->outlineColor = kInk;
  }
  return t;
}

eng::Animator* Animate(eng::GameObject* o, std::string_view path) {
  auto* a = o->AddComponent<eng::Animator>();
  a->SetController(eng::AnimationLibrary::LoadController(std::string(path)));
  return a;
}

eng::Button* MakeButton(eng::GameObject* o, const char* sprite, eng::Color frame, std::string_view caption, int size,
                        eng::Color textColor) {
  // The frame keeps AddImage's default of taking touches, since the caption above it takes none.
  AddImage(o, sprite, frame);
  auto* b = o->AddComponent<eng::Button>();
  if (!caption.empty()) AddText(Fill("Text", o, 8), caption, size, textColor, eng::Text::Anchor::MiddleCenter);
  return b;
}

eng::SpriteRenderer* WorldSprite(std::string_view name, eng::GameObject* parent, eng::Vec2 pos, const char* sprite,
                                 const char* layer, int order) {
  auto* o = eng::GameObject::Create(std::string(name), parent);
  o->transform().localPosition = {pos.x, pos.y, 0};
  auto* sr = o->AddComponent<eng::SpriteRenderer>();
  if (sprite) sr->SetSprite(sprite);
  sr->SetSortingLayerName(layer);
  sr->sortingOrder = order;
  return sr;
}

}  // namespace CollectUI
