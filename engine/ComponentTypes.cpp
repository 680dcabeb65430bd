/*
 * Turns the JSON fields of a template into stored actions, and registers the engine's own
 * component types with the fields they accept. Each reader checks the JSON value, reports an error
 * and returns false if it does not fit, and otherwise yields a ready value. The registrations wrap
 * such values in a FieldApply, which later writes them into a component without touching JSON
 * again. Because fields are applied in registration order, the order of the chained calls below is
 * part of the behaviour.
 */
#include "engine/ComponentTypes.h"

#include <nlohmann/json.hpp>

#include "engine/HexColor.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

using nlohmann::json;

// A linear search for the exact name, where the first match wins. The pointer leads into the
// fields vector, so adding another field to the type can invalidate it.
const FieldType* ComponentType::FindField(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

// Only JSON true and false pass; 0, 1 and "true" are errors. Like the other plain readers, it
// leaves out untouched when the kind of value is wrong.
bool ReadValue(const json& j, TemplateReader& r, bool& out) {
  if (!j.is_boolean()) {
    r.Error("must be true or false");
    return false;
  }
  out = j.get<bool>();
  return true;
}

// The JSON number must be stored as an integer, so 2 is accepted but 2.0 is refused.
bool ReadValue(const json& j, TemplateReader& r, int& out) {
  if (!j.is_number_integer()) {
    r.Error("must be a whole number");
    return false;
  }
  out = j.get<int>();
  return true;
}

// Whole numbers are accepted too: 3 reads as 3.0.
bool ReadValue(const json& j, TemplateReader& r, float& out) {
  if (!j.is_number()) {
    r.Error("must be a number");
    return false;
  }
  out = j.get<float>();
  return true;
}

bool ReadValue(const json& j, TemplateReader& r, std::string& out) {
  if (!j.is_string()) {
    r.Error("must be a string");
    return false;
  }
  out = j.get<std::string>();
  return true;
}

namespace {
// Shared by the vector and colour readers. The array out must have room for maxCount floats.
// Entries past the end of the JSON array are not written, so the caller's initial values act as
// defaults. A failure halfway leaves the earlier entries written, which is why callers pass a
// local array and copy it only on success.
bool Numbers(const json& j, TemplateReader& r, size_t minCount, size_t maxCount, float* out, const char* form) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    r.Error(std::string("must be ") + form);
    return false;
  }
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) {
      r.Error(std::string("must be ") + form);
      return false;
    }
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

bool ReadValue(const json& j, TemplateReader& r, Vec2& out) {
  float v[2];
  if (!Numbers(j, r, 2, 2, v, "[x, y]")) return false;
  out = {v[0], v[1]};
  return true;
}

bool ReadValue(const json& j, TemplateReader& r, Vec3& out) {
  // The zeros supply a missing z: [4, 5] becomes (4, 5, 0).
  float v[3] = {0, 0, 0};
  if (!Numbers(j, r, 2, 3, v, "[x, y] or [x, y, z]")) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ReadValue(const json& j, TemplateReader& r, Color& out) {
  const char* form = "a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] (0..1)";
  if (j.is_string()) {
    // A string is only ever tried as a hex colour; if it fails to parse, the array form is not
    // attempted.
    std::array<float, 4> c{};
    if (!ParseHexColor(j.get<std::string>(), c)) {
      r.Error(std::string("must be ") + form);
      return false;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour. The 0..1 range is named in the error
  // text but not enforced here.
  float v[4] = {1, 1, 1, 1};
  if (!Numbers(j, r, 3, 4, v, form)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ReadValue(const json& j, TemplateReader& r, Template& out) {
  if (!j.is_string()) {
    r.Error("must be the name of a template, \"folder/Name\"");
    return false;
  }
  // One being prepared (named through itself) is not valid yet, but will be.
  out = r.ResolveTemplate(j.get<std::string>());
  // Tests for shared data instead of validity, so a template that refers to itself passes. No
  // error is added here because ResolveTemplate reports its own.
  return out.data() != nullptr;
}

bool ReadValue(const json& j, TemplateReader& r, std::vector<Vec2>& out) {
  if (!j.is_array()) {
    r.Error("must be a list of [x, y]");
    return false;
  }
  // The list is emptied first and filled in place, so after a failure it holds the points read
  // before the bad one. The Vec2 reader has by then reported the error.
  out.clear();
  for (const auto& p : j) {
    Vec2 v;
    if (!ReadValue(p, r, v)) return false;
    out.push_back(v);
  }
  return true;
}

bool ReadValue(const json& j, TemplateReader& r, std::vector<std::string>& out) {
  if (!j.is_array()) {
    r.Error("must be a list of strings");
    return false;
  }
  out.clear();
  for (const auto& s : j) {
    if (!s.is_string()) {
      r.Error("must be a list of strings");
      return false;
    }
    out.push_back(s.get<std::string>());
  }
  return true;
}

// Yields the position of the name in the list, so the list must follow the order of the enum's
// values. With {"None", "ColorTint", "SpriteSwap"}, "SpriteSwap" gives 2. Matching is
// case-sensitive.
bool ReadName(const json& j, TemplateReader& r, const std::vector<std::string_view>& names, int& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == s) {
        out = static_cast<int>(i);
        return true;
      }
  }
  // Reached both for an unknown name and for a value that is not a string; the message lists every
  // accepted name, separated by commas.
  std::string list;
  for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  r.Error("must be one of " + list);
  return false;
}

namespace {

// A sprite field: the sprite is looked up (and noted for preparing) when
// the template is read.
template <class T>
bool ReadSprite(const json& j, TemplateReader& r, SpriteUse use, Sprite*& out) {
  // An explicit null is valid and means no sprite, so a template can clear one. That is why
  // success is returned separately from the pointer.
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    r.Error("must be a sprite name, \"atlas/Name\"");
    return false;
  }
  // A null result here means the lookup failed, and ResolveSprite has already reported it.
  out = r.ResolveSprite(j.get<std::string>(), use);
  return out != nullptr;
}

// Builds the action for a plain sprite member. The cast is unchecked, so the action must only be
// run on a component of type T, and the captured pointer must still be valid when a copy is made.
template <class T>
FieldApply SetSprite(Sprite* T::*member, Sprite* s) {
  return [member, s](Component& c, const TemplateCopy&) { static_cast<T&>(c).*member = s; };
}

}  // namespace

// The engine's types go in first, so a later Add under the same name replaces the engine's
// version.
ComponentTypes::ComponentTypes() { RegisterEngineTypes(); }
ComponentTypes::~ComponentTypes() = default;

// The map's transparent comparison allows lookup by string_view without building a string. Types
// are held by unique_ptr, so the returned pointer survives further registrations, except one that
// replaces this same name.
const ComponentType* ComponentTypes::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

void ComponentTypes::RegisterEngineTypes() {
  // The position setter runs after anchors, pivot and size have been stored, whatever order the
  // template file lists them in.
  Add<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("size", &RectTransform::sizeDelta)
      .Setter("position", &RectTransform::SetAnchoredPosition)
      .Field("clipChildren", &RectTransform::clipChildren);

  // Fields every graphic has, after its own.
  auto graphic = [](auto builder) {
    using G = Graphic;
    // The builder is taken by value, but it holds a reference to the registered type, so the copy
    // still appends to the same field list.
    builder.Field("color", &G::color).Field("raycastTarget", &G::raycastTarget);
  };

  // Kept in a variable so that the shared graphic fields can be appended once the type's own are
  // registered.
  auto image = Add<Image>("Image");
  // A sprite with a 9-slice border draws sliced unless "type" says otherwise
  // ("type" is applied after it).
  image.Custom("sprite", false, [](const json& j, TemplateReader& r, FieldApply& apply) {
    Sprite* s = nullptr;
    if (!ReadSprite<Image>(j, r, SpriteUse::UI, s)) return false;
    apply = [s](Component& c, const TemplateCopy&) {
      auto& img = static_cast<Image&>(c);
      img.sprite = s;
      // A null or borderless sprite leaves the type as it was.
      if (s && s->hasBorder()) img.type = Image::Type::Sliced;
    };
    return true;
  });
  // Each name is cast to the enum by its index, "Filled" being 2, so reordering the enum or this
  // list alone would change what templates mean.
  image.Enum("type", &Image::type, {"Simple", "Sliced", "Filled"})
      .Enum("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Setter("fillAmount", &Image::SetFillAmount)
      .Field("preserveAspect", &Image::preserveAspect);
  graphic(image);

  auto text = Add<Text>("Text");
  text.Custom("text", false, [](const json& j, TemplateReader& r, FieldApply& apply) {
    std::string s;
    if (!ReadValue(j, r, s)) return false;
    apply = [s](Component& c, const TemplateCopy&) { static_cast<Text&>(c).SetText(s); };
    return true;
  });
  // The nine alignments run row by row from the top, left to right within a row, which makes
  // "MiddleCenter" index 4.
  text.Field("fontSize", &Text::fontSize)
      .Enum("alignment", &Text::alignment,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
             "LowerCenter", "LowerRight"})
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("outlineColor", &Text::outlineColor)
      .Field("font", &Text::fontPath);
  graphic(text);

  // The two state sprites use custom readers because a Sprite pointer is looked up by name, not
  // resolved as a reference to an object or component.
  Add<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Enum("transition", &Button::transition, {"None", "ColorTint", "SpriteSwap"})
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Custom("pressedSprite", false,
              [](const json& j, TemplateReader& r, FieldApply& apply) {
                Sprite* s = nullptr;
                if (!ReadSprite<Button>(j, r, SpriteUse::UI, s)) return false;
                apply = SetSprite(&Button::pressedSprite, s);
                return true;
              })
      .Custom("disabledSprite", false, [](const json& j, TemplateReader& r, FieldApply& apply) {
        Sprite* s = nullptr;
        if (!ReadSprite<Button>(j, r, SpriteUse::UI, s)) return false;
        apply = SetSprite(&Button::disabledSprite, s);
        return true;
      });

  Add<VerticalLayoutGroup>("VerticalLayoutGroup")
      .Field("paddingLeft", &VerticalLayoutGroup::paddingLeft)
      .Field("paddingRight", &VerticalLayoutGroup::paddingRight)
      .Field("paddingTop", &VerticalLayoutGroup::paddingTop)
      .Field("paddingBottom", &VerticalLayoutGroup::paddingBottom)
      .Field("spacing", &VerticalLayoutGroup::spacing)
      .Enum("childAlignment", &VerticalLayoutGroup::childAlignment, {"Left", "Center", "Right"})
      .Field("controlChildWidth", &VerticalLayoutGroup::controlChildWidth)
      .Field("fitContentHeight", &VerticalLayoutGroup::fitContentHeight);

  Add<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("vertical", &ScrollRect::vertical)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);

  Add<Canvas>("Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder);

  Add<SpriteRenderer>("SpriteRenderer")
      .Custom("sprite", false,
              [](const json& j, TemplateReader& r, FieldApply& apply) {
                Sprite* s = nullptr;
                // Prepared for world use, unlike the Image and Button sprites, since the use
                // decides the scale.
                if (!ReadSprite<SpriteRenderer>(j, r, SpriteUse::World, s)) return false;
                apply = SetSprite(&SpriteRenderer::sprite, s);
                return true;
              })
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Enum("drawMode", &SpriteRenderer::drawMode, {"Simple", "Sliced"})
      .Field("size", &SpriteRenderer::size)
      .Custom("sortingLayer", false,
              [](const json& j, TemplateReader& r, FieldApply& apply) {
                // Reading checks only that this is a string; the layer name itself is handed to
                // the component each time a copy is made.
                std::string name;
                if (!ReadValue(j, r, name)) return false;
                apply = [name](Component& c, const TemplateCopy&) {
                  static_cast<SpriteRenderer&>(c).SetSortingLayerName(name);
                };
                return true;
              })
      .Field("sortingOrder", &SpriteRenderer::sortingOrder);

  Add<Animator>("Animator")
      .Custom("controller", false,
              [](const json& j, TemplateReader& r, FieldApply& apply) {
                std::string path;
                if (!ReadValue(j, r, path)) return false;
                auto controller = r.ResolveController(path);
                if (!controller) return false;
                // The action holds a shared pointer, so the controller stays loaded as long as the
                // action exists, and every copy is given the same one.
                apply = [controller](Component& c, const TemplateCopy&) {
                  static_cast<Animator&>(c).SetController(controller);
                };
                return true;
              })
      .Field("speed", &Animator::speed);
}

}  // namespace eng
