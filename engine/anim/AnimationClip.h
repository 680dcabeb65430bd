#pragma once
// An animation clip: a length, a loop flag, curves and events.
//
// A curve keys one property of one object: the object is a path of child
// names relative to the animator's object ("" is that object itself,
// "Panel/Frame" a grandchild), the property is one of AnimProperty. Keys hold
// up to four values (a colour keys r,g,b,a; a position pair keys x,y) and, for
// sprites, a sprite name. The segment that leaves a key is interpolated the
// way that key says: linear, step (hold until the next key), or eased.
//
// An event calls a named cue at a time of the clip, on the first component of
// its target object that offers the cue (see Cue.h), with an optional int,
// float or string argument.
//
// Clips are immutable once built and shared between every animator that
// plays them (AnimationLibrary caches them by path).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/Cue.h"

namespace eng {

/// What a curve keys. Pairs and colours key several channels at once.
enum class AnimProperty : uint8_t {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalPosition,  ///< x, y
  LocalScaleX,
  LocalScaleY,
  LocalScale,  ///< x, y
  Rotation,    ///< degrees about z, local
  Color,       ///< r, g, b, a of the target's IAnimatable
  ColorR,
  ColorG,
  ColorB,
  ColorA,
  Fill,    ///< IAnimatable fill amount, 0..1
  Active,  ///< step keys; a value above 0.5 is active
  Sprite,  ///< step keys holding sprite names, set through IAnimatable
  AnchoredPositionX,
  AnchoredPositionY,
  AnchoredPosition,  ///< x, y of a UI rect (IAnimatableRect)
  SizeDeltaX,
  SizeDeltaY,
  SizeDelta,  ///< x, y of a UI rect (IAnimatableRect)
  Count
};

/// Number of values a key of the property holds (0 for sprites, which key names).
int AnimPropertyDimension(AnimProperty p);
/// The data name of the property ("localPosition.x", "color", "sprite" ...).
std::string_view AnimPropertyName(AnimProperty p);
/// Parses a data name; false when unknown.
bool ParseAnimProperty(std::string_view name, AnimProperty& out);
/// Whether the property is written through the target's IAnimatable.
bool AnimPropertyNeedsAnimatable(AnimProperty p);
/// Whether the property is written through the target's IAnimatableRect.
bool AnimPropertyNeedsRect(AnimProperty p);
/// Whether the property only takes step keys (active state, sprites).
bool AnimPropertyIsStep(AnimProperty p);

/// How the segment that leaves a key moves toward the next key.
enum class Interp : uint8_t { Linear, Step, EaseIn, EaseOut, EaseInOut };
std::string_view InterpName(Interp i);
bool ParseInterp(std::string_view name, Interp& out);
/// Eases a segment fraction 0..1.
float ApplyInterp(Interp i, float t);

struct AnimKey {
  /// Seconds from the start of the clip.
  float time = 0;
  std::array<float, 4> value{0, 0, 0, 0};
  /// Sprite name (sprite curves only).
  std::string sprite;
  Interp interp = Interp::Linear;
};

class AnimCurve {
 public:
  AnimCurve(std::string path, AnimProperty property) : path(std::move(path)), property(property) {}

  /// Adds a key holding one value (the first channel).
  AnimCurve& Key(float time, float v, Interp interp = Interp::Linear);
  /// Adds a key holding a pair (positions, scales, UI rects).
  AnimCurve& Key(float time, Vec2 v, Interp interp = Interp::Linear);
  /// Adds a colour key.
  AnimCurve& Key(float time, const eng::Color& c, Interp interp = Interp::Linear);
  /// Adds a sprite key (always a step).
  AnimCurve& Key(float time, std::string spriteName);
  /// Adds a key of any dimension.
  AnimCurve& Key(float time, const std::array<float, 4>& values, Interp interp);
  /// Adds a key as it is (step properties always step).
  AnimCurve& Add(AnimKey key);

  /// Index of the key in effect at `time` (the last key at or before it; 0 before the first).
  int KeyIndexAt(float time) const;
  /// Samples the channels at `time` into out[0..dimension).
  void Sample(float time, float* out) const;

  std::string path;
  AnimProperty property;
  /// Sorted by time (the builder keeps them sorted).
  std::vector<AnimKey> keys;
};

struct AnimEvent {
  /// Seconds from the start of the clip, 0..length.
  float time = 0;
  /// Target object relative to the animator's object ("" itself).
  std::string path;
  std::string cue;
  CueArgKind argKind = CueArgKind::None;
  int intArg = 0;
  float floatArg = 0;
  std::string stringArg;

  /// Builder helpers: the target object and the argument.
  AnimEvent& On(std::string targetPath) { path = std::move(targetPath); return *this; }
  AnimEvent& Arg(int v) { argKind = CueArgKind::Int; intArg = v; return *this; }
  AnimEvent& Arg(float v) { argKind = CueArgKind::Float; floatArg = v; return *this; }
  AnimEvent& Arg(std::string v) { argKind = CueArgKind::String; stringArg = std::move(v); return *this; }

  CueArg MakeArg() const { return {argKind, intArg, floatArg, stringArg}; }
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {}, float length = 0, bool loop = false)
      : name(std::move(name)), length(length), loop(loop) {}

  /// Adds a curve and returns it for its keys.
  AnimCurve& Curve(std::string path, AnimProperty property);
  /// Adds an event calling `cue` at `time` on the animator's object; the
  /// returned event takes a target (On) and an argument (Arg).
  AnimEvent& Event(float time, std::string cue);

  /// Length used for normalized time and loops: never zero.
  float EffectiveLength() const;

  /// Where the clip was loaded from, or a name given in code (for log lines).
  std::string name;
  /// Seconds.
  float length = 0;
  bool loop = false;
  std::vector<AnimCurve> curves;
  /// Sorted by time; events at the same time keep the order they were added in.
  std::vector<AnimEvent> events;
};

}  // namespace eng
