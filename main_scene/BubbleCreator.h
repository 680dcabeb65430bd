#pragma once
// BubbleCreator: bubbles rising in her tank. Every IntervalBubbleCreate
// seconds there is a BubbleCreateRate percent chance of a bubble, big or
// small with equal chance, starting at a random x along the tank's floor and
// rising at a random animation speed.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/anim/Cue.h"

namespace eng {
class Transform;
class GameObject;
}  // namespace eng

class BubbleCreator : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(BubbleCreator)
 public:
  eng::Template _PrefabBubbleBig;
  eng::Template _PrefabBubbleSmall;
  /// Parent of the bubbles.
  eng::Ref<eng::GameObject> _Parent;
  float MIN_POSITION_X = -0.4f;
  float MAX_POSITION_X = 0.4f;
  float POSITION_Y = -0.513f;
  /// Seconds between bubble chances.
  float IntervalBubbleCreate = 0.5f;
  /// Chance of a bubble at each interval, in percent.
  int BubbleCreateRate = 80;
  float MIN_BUBBLE_SPEED = 0.3f;
  float MAX_BUBBLE_SPEED = 1.0f;

  bool BubbleIsGenerating() const { return _BubbleIsGenerating; }
  void GenerateBubbleStart();
  void GenerateBubbleStop();

  void Update() override;

 private:
  void CreateBubble();
  bool _BubbleIsGenerating = true;
  float _IntervalCounter = 0;
};
