#pragma once
// GuageCR: a bar gauge. Setting NowValue clamps the value to 0 ... MAX_VALUE
// and lets the bar move toward it by FILL_SPEED of its length per frame (an
// empty bar fills in 200 frames), its text following the bar; while it rises
// it may play the charge sound. SetValueImmediate jumps there at once.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class SoundCR;

class GuageCR : public eng::Component {
 public:
  eng::Ref<SoundCR> _SC;
  /// Play the charge sound while the gauge rises.
  bool _EnableSound = false;
  /// Seconds between charge sounds.
  float _SoundInterval = 0.04f;
  /// Seconds since the last charge sound (the first rise plays at once).
  float _SoundTimer = 99999;
  /// The value of a full gauge.
  float MAX_VALUE = 0;
  /// The filled bar; its fill amount (0 ... 1) is what moves.
  eng::Ref<eng::Image> _ImageGuage;
  /// The value and the maximum as text; may be absent.
  eng::Ref<eng::Text> _TextValue;
  /// Change of the fill amount per frame.
  float FILL_SPEED = 0.005f;

  float NowValue() const { return _nowValue; }
  void SetNowValue(float v);
  void SetValueImmediate(float v);
  /// The bar is moving toward the value.
  bool NeedUpdate() const { return _NeedUpdate; }
  float NowRatio() const { return _nowRatio; }

  void Update() override;

 private:
  void WriteText(float shown);

  float _nowValue = 0;
  bool _NeedUpdate = false;
  float _nowRatio = 0;
  std::string _textBuffer;
};
