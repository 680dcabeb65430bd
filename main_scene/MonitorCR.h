#pragma once
// MonitorCR: her face on the monitor. FPattern chooses the face shown at the
// next face change; FaceAppear() starts the change animation ("ChangeFace"),
// which calls ChangeFaceSprite() at its middle to swap the sprite.
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Cue.h"

namespace eng {
class Animator;
class SpriteRenderer;
class SpriteAtlas;
}  // namespace eng
class SoundCR;

class MonitorCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(MonitorCR)
 public:
  enum class FacePattern : int32_t {
    Smile = 0,
    Angry = 1,
    Batten = 2,
    Error = 3,
    Komaru = 4,
    Magao = 5,
    Tehepero = 6,
    Teleru = 7,
    Bikkuri = 8,
    Cry = 9,
    Disappear = 10,
  };
  /// Sprite name of each face; empty for Disappear (no face is shown).
  static std::string_view FileName(FacePattern p);

  eng::Ref<eng::Animator> _Animator;
  eng::Ref<SoundCR> _SC;
  /// Sprite renderer of the face.
  eng::Ref<eng::SpriteRenderer> _SR_Face;
  /// Holds the face sprites; null looks them up by bare name.
  eng::SpriteAtlas* _SpriteAtras = nullptr;

  FacePattern FPattern() const { return _NowFacePattern; }
  /// The face of the next change; changes nothing on screen.
  void SetFPattern(FacePattern p) { _NowFacePattern = p; }
  void FaceAppear();

  // Cues of the monitor's own animation.
  void ChangeFaceSprite();
  void SE_MonitorAppear();
  void InActiveSelf();

  void Awake() override;

 private:
  FacePattern _NowFacePattern = FacePattern::Smile;
};
