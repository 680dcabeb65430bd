/*
 * Builds and samples keyed curves and timed events. The Key overloads pack their value into an
 * AnimKey and pass through Add, which keeps keys in time order; Sample relies on that order to
 * find a segment by binary search, eases the fraction along it and blends the two end values. Two
 * constant tables tie enum values to data names, for parsing and for printing, and are indexed by
 * enum value, so their order must match the enums.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {
namespace {

struct PropertyInfo {
  AnimProperty property;
  std::string_view name;
  int dimension;
};

// Data names as the clip files write them.
constexpr PropertyInfo kProperties[] = {
    {AnimProperty::LocalPositionX, "localPosition.x", 1},
    {AnimProperty::LocalPositionY, "localPosition.y", 1},
    {AnimProperty::LocalPositionZ, "localPosition.z", 1},
    {AnimProperty::LocalPosition, "localPosition", 2},
    {AnimProperty::LocalScaleX, "localScale.x", 1},
    {AnimProperty::LocalScaleY, "localScale.y", 1},
    {AnimProperty::LocalScale, "localScale", 2},
    {AnimProperty::Rotation, "rotation", 1},
    {AnimProperty::Color, "color", 4},
    {AnimProperty::ColorR, "color.r", 1},
    {AnimProperty::ColorG, "color.g", 1},
    {AnimProperty::ColorB, "color.b", 1},
    {AnimProperty::ColorA, "color.a", 1},
    {AnimProperty::Fill, "fill", 1},
    {AnimProperty::Active, "active", 1},
    {AnimProperty::Sprite, "sprite", 0},
    {AnimProperty::AnchoredPositionX, "anchoredPosition.x", 1},
    {AnimProperty::AnchoredPositionY, "anchoredPosition.y", 1},
    {AnimProperty::AnchoredPosition, "anchoredPosition", 2},
    {AnimProperty::SizeDeltaX, "sizeDelta.x", 1},
    {AnimProperty::SizeDeltaY, "sizeDelta.y", 1},
    {AnimProperty::SizeDelta, "sizeDelta", 2},
};
// Checks the number of rows, not their order, so a new property needs its row at the same position
// as in the enum.
static_assert(std::size(kProperties) == static_cast<size_t>(AnimProperty::Count));

constexpr std::string_view kInterpNames[] = {"linear", "step", "easeIn", "easeOut", "easeInOut"};

// Shortest clip length used for normalized time, so a clip of length 0 (events only) still ends.
constexpr float kMinLength = 1.0f / 60;

}  // namespace

int AnimPropertyDimension(AnimProperty p) { return kProperties[static_cast<int>(p)].dimension; }
std::string_view AnimPropertyName(AnimProperty p) { return kProperties[static_cast<int>(p)].name; }

bool ParseAnimProperty(std::string_view name, AnimProperty& out) {
  for (auto& info : kProperties)
    if (info.name == name) {
      out = info.property;
      return true;
    }
  return false;
}

bool AnimPropertyNeedsAnimatable(AnimProperty p) {
  // Relies on Color through Fill standing together in the enum; Sprite comes after Active and is
  // tested apart.
  return (p >= AnimProperty::Color && p <= AnimProperty::Fill) || p == AnimProperty::Sprite;
}
bool AnimPropertyNeedsRect(AnimProperty p) {
  return p >= AnimProperty::AnchoredPositionX && p <= AnimProperty::SizeDelta;
}
bool AnimPropertyIsStep(AnimProperty p) { return p == AnimProperty::Active || p == AnimProperty::Sprite; }

std::string_view InterpName(Interp i) { return kInterpNames[static_cast<int>(i)]; }

bool ParseInterp(std::string_view name, Interp& out) {
  for (size_t i = 0; i < std::size(kInterpNames); ++i)
    if (kInterpNames[i] == name) {
      out = static_cast<Interp>(i);
      return true;
    }
  return false;
}

float ApplyInterp(Interp i, float t) {
  switch (i) {
    case Interp::Linear: return t;
    case Interp::Step: return 0;
    case Interp::EaseIn: return t * t * t;
    case Interp::EaseOut: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    // Two cubic halves that meet at 0.5; for t 0.75, u is 0.5 and the result is 1 - 0.125 / 2 =
    // 0.9375.
    case Interp::EaseInOut:
      if (t < 0.5f) return 4 * t * t * t;
      {
        float u = -2 * t + 2;
        return 1 - u * u * u / 2;
      }
  }
  return t;
}

// ---- curves

AnimCurve& AnimCurve::Add(AnimKey key) {
  if (AnimPropertyIsStep(property)) key.interp = Interp::Step;
  // upper_bound places a key after those of equal time, so two keys at one time make a jump to the
  // one added later.
  auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                             [](float t, const AnimKey& k) { return t < k.time; });
  keys.insert(at, std::move(key));
  return *this;
}

AnimCurve& AnimCurve::Key(float time, const std::array<float, 4>& values, Interp interp) {
  AnimKey k;
  k.time = time;
  k.value = values;
  k.interp = interp;
  return Add(std::move(k));
}

AnimCurve& AnimCurve::Key(float time, float v, Interp interp) {
  return Key(time, std::array<float, 4>{v, 0, 0, 0}, interp);
}
AnimCurve& AnimCurve::Key(float time, Vec2 v, Interp interp) {
  return Key(time, std::array<float, 4>{v.x, v.y, 0, 0}, interp);
}
AnimCurve& AnimCurve::Key(float time, const eng::Color& c, Interp interp) {
  return Key(time, std::array<float, 4>{c.r, c.g, c.b, c.a}, interp);
}

AnimCurve& AnimCurve::Key(float time, std::string spriteName) {
  AnimKey k;
  k.time = time;
  k.sprite = std::move(spriteName);
  return Add(std::move(k));
}

// upper_bound finds the first key after the time, and the one before it is in effect: with keys at
// 0, 1 and 2, time 1.5 gives index 2 - 1 = 1.
int AnimCurve::KeyIndexAt(float time) const {
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const AnimKey& k) { return t < k.time; });
  int i = static_cast<int>(it - keys.begin()) - 1;
  return i < 0 ? 0 : i;
}

void AnimCurve::Sample(float time, float* out) const {
  const int dim = AnimPropertyDimension(property);
  // Without keys, out is left as the caller filled it.
  if (keys.empty()) return;
  const int i = KeyIndexAt(time);
  const AnimKey& a = keys[i];
  // Before the first key, after the last one or on a step key there is nothing to blend, so the
  // key's own value is copied.
  if (time <= a.time || i + 1 >= static_cast<int>(keys.size()) || a.interp == Interp::Step) {
    for (int c = 0; c < dim; ++c) out[c] = a.value[c];
    return;
  }
  const AnimKey& b = keys[i + 1];
  const float span = b.time - a.time;
  // Value 0 at 0 s and 10 at 2 s, sampled at 0.5 s: the fraction is 0.25, so linear gives 2.5 and
  // easeIn 0.15625.
  const float t = span > 0 ? ApplyInterp(a.interp, (time - a.time) / span) : 1;
  for (int c = 0; c < dim; ++c) out[c] = Lerp(a.value[c], b.value[c], t);
}

// ---- clips

AnimCurve& AnimationClip::Curve(std::string path, AnimProperty property) {
  // The reference points into the curves vector, so add the keys before the next Curve call, which
  // may move the elements.
  return curves.emplace_back(std::move(path), property);
}

// A negative time becomes 0. The returned reference points into events, so set the target and
// argument before adding another event.
AnimEvent& AnimationClip::Event(float time, std::string cue) {
  AnimEvent e;
  e.time = std::max(0.0f, time);
  e.cue = std::move(cue);
  auto at = std::upper_bound(events.begin(), events.end(), e.time,
                             [](float t, const AnimEvent& ev) { return t < ev.time; });
  return *events.insert(at, std::move(e));
}

float AnimationClip::EffectiveLength() const { return std::max(length, kMinLength); }

}  // namespace eng
