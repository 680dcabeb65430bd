/*
 * Shows a face on the monitor in two steps: the pattern is stored first, and the sprite changes
 * only when the animation started by FaceAppear() reaches its cue. The cue table maps the
 * animation's event names to methods, so its strings must match the animation data.
 */
#include "main_scene/MonitorCR.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/SoundCR.h"

const eng::CueTable<MonitorCR>& MonitorCR::Cues() {
  static const eng::CueTable<MonitorCR> table{
      {"ChangeFaceSprite", &MonitorCR::ChangeFaceSprite},
      {"SE_MonitorAppear", &MonitorCR::SE_MonitorAppear},
      {"InActiveSelf", &MonitorCR::InActiveSelf},
  };
  return table;
}

// The array follows the enum's values, so a new face needs its name at the same index. Values
// outside the array give an empty name.
std::string_view MonitorCR::FileName(FacePattern p) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "Face_Smile", "Face_Angry",    "Face_Batten", "Face_Error",  "Face_Komaru", "Face_Magao",
      "Face_Tehepero", "Face_Teleru", "Face_Bikkuri", "Face_Cry", ""};
  const auto i = static_cast<size_t>(p);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

void MonitorCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void MonitorCR::FaceAppear() {
  if (_Animator) _Animator->SetTrigger("ChangeFace");
}

void MonitorCR::ChangeFaceSprite() {
  if (!_SR_Face) return;
  const std::string_view name = FileName(_NowFacePattern);
  // Disappear has an empty name, which clears the sprite.
  if (name.empty()) {
    _SR_Face->sprite = nullptr;
    return;
  }
  if (_SpriteAtras) _SR_Face->sprite = _SpriteAtras->GetSprite(name);
  else _SR_Face->SetSprite(name);
}

void MonitorCR::SE_MonitorAppear() {
  if (_SC) _SC->MonitorAppear();
}

void MonitorCR::InActiveSelf() { gameObject()->SetActive(false); }
