#pragma once
// FlashCR: the full-screen flash and fade. A caller creates a flash (from the
// template, or uses one placed in its scene), then asks for a white, red or
// black flash, slow flash or fade in; the flash moves itself under the given
// canvas, on top of everything there.
//
// Its animator has one integer parameter "State": 1 plays the flash, 2 the
// slow flash, 3 the fade in to the colour. A finished flash or slow flash
// removes itself (DestroySelfController); a fade in holds the colour until
// its scene goes.
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class Animator;
class AnimatorController;
class GameObject;
}  // namespace eng

enum class FColor { White = 0, Red = 1, Black = 2 };

class FlashCR : public eng::Component {
 public:
  FlashCR();

  eng::Ref<eng::Animator> _Animator;
  std::map<FColor, eng::Color> _DicColor;

  /// A quick flash of the colour.
  void ExecuteFlash(FColor TargetColor, eng::GameObject* TargetCanvas);
  /// A slow flash of the colour.
  void ExecuteFlash_Slowly(FColor TargetColor, eng::GameObject* TargetCanvas);
  /// A fade from clear to the colour, which then stays.
  void ExecuteFlash_FadeIn(FColor TargetColor, eng::GameObject* TargetCanvas);

  void Awake() override;

  /// Builds a flash object under `parent`: a full-screen image that takes no
  /// touches, its animator and a self-destroyer.
  static eng::GameObject* Create(eng::GameObject* parent = nullptr);
  /// The flash as a template ("Flash").
  static eng::Template Template();
  /// The flash's animator controller (built once from the timing table).
  static std::shared_ptr<const eng::AnimatorController> Controller();

 private:
  void Execute(FColor TargetColor, eng::GameObject* TargetCanvas, int state);
};
