/*
 * Adds up frame time while generation is on and, whenever the interval is reached, makes one draw
 * that may create a bubble. Two animation cues switch generation; stopping keeps the time gathered
 * so far.
 */
#include "main_scene/BubbleCreator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

const eng::CueTable<BubbleCreator>& BubbleCreator::Cues() {
  static const eng::CueTable<BubbleCreator> table{
      {"GenerateBubbleStart", &BubbleCreator::GenerateBubbleStart},
      {"GenerateBubbleStop", &BubbleCreator::GenerateBubbleStop},
  };
  return table;
}

void BubbleCreator::GenerateBubbleStart() {
  eng::Log::Info("泡の生成を開始");
  _BubbleIsGenerating = true;
}

void BubbleCreator::GenerateBubbleStop() {
  eng::Log::Info("泡の生成を停止");
  _BubbleIsGenerating = false;
}

void BubbleCreator::Update() {
  if (!_BubbleIsGenerating) return;
  _IntervalCounter += eng::Time::deltaTime();
  if (_IntervalCounter < IntervalBubbleCreate) return;
  if (eng::Random::Range(0, 100) < BubbleCreateRate) CreateBubble();
  // Time beyond the interval is dropped, not carried over: with 0.5 s, a count of 0.6 still
  // restarts from 0, and a long frame gives one chance at most.
  _IntervalCounter = 0;
}

void BubbleCreator::CreateBubble() {
  const bool small = eng::Random::Range(0, 2) == 1;
  const eng::Template& prefab = small ? _PrefabBubbleSmall : _PrefabBubbleBig;
  eng::GameObject* parent = _Parent ? _Parent.get() : gameObject();
  eng::GameObject* bubble = prefab.Instantiate(parent);
  if (!bubble) return;
  const float x = eng::Random::Range(MIN_POSITION_X, MAX_POSITION_X);
  bubble->transform().localPosition = {x, POSITION_Y, 0};
  if (auto* a = bubble->GetComponent<eng::Animator>()) a->speed = eng::Random::Range(MIN_BUBBLE_SPEED, MAX_BUBBLE_SPEED);
}
