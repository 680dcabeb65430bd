#pragma once
// PresentItemCR: a present she accepted, standing in the laboratory (the
// picture and the dress hang on the wall, the pendant on her monitor). It
// comes in with a little drop when given, or is simply there at scene start.
#include <map>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

class PresentItemCR : public eng::Component {
 public:
  eng::Ref<eng::Animator> _Animator;
  static constexpr const char* _TriggerWithAnimation = "WithAnimation";
  static constexpr const char* _TriggerWithNoAnimation = "WithNoAnimation";
  static constexpr const char* _TriggerDisappear = "Disappear";
  eng::Ref<eng::SpriteRenderer> _Renderer;

  PresentType GetPresentType() const { return _PresentType; }
  /// World position of each present in the room (the pendant's on the monitor).
  static const std::map<PresentType, eng::Vec2>& DicPosition();

  void Awake() override;
  void SetItem(PresentType PType);
  void AppearWithAnimation();
  void AppearWithNoAnimation();
  void Disappear();

 private:
  void Fire(const char* trigger);
  PresentType _PresentType = PresentType::Count;
};
