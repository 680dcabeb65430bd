/*
 * Places an accepted present in the room. SetItem() picks the sprite, position and sorting layer
 * from the type; the three triggers then play its entrance or exit. The type decides everything
 * here, so a new present needs a place in the table and, if it does not stand in front, its own
 * layer case.
 */
#include "main_scene/PresentItemCR.h"

#include "data/Constants.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

const std::map<PresentType, eng::Vec2>& PresentItemCR::DicPosition() {
  using P = PresentType;
  // The table is built on the first call and shared by all items afterwards.
  static const std::map<PresentType, eng::Vec2> table{
      {P::Flower, {0.696f, -0.977f}},     {P::Kuma, {-0.56f, -1.032f}},      {P::Ring, {0.161f, -0.715f}},
      {P::SnowDome, {0.536f, -0.49f}},    {P::MugCup, {0.172f, -0.76f}},     {P::RecordPlayer, {0.407f, -1.266f}},
      {P::NoutoreBook, {-0.357f, -0.76f}}, {P::DHA_Supply, {0.371f, -0.656f}}, {P::Picture, {0.321f, 0.19f}},
      {P::BrandBag, {-0.027f, -1.019f}},  {P::Dress, {-0.435f, -0.056f}},    {P::Aroma, {-0.55f, -0.574f}},
      {P::BubbleBath, {-0.58f, -1.139f}}, {P::Wine, {0.098f, -1.245f}},      {P::Clock, {-0.79f, -0.838f}},
      {P::Perfume, {0.482f, -0.87f}},     {P::Shoes, {-0.005f, -1.32f}},     {P::Pendant, {-0.053f, -0.576f}},
  };
  return table;
}

void PresentItemCR::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
  if (!_Renderer) _Renderer = gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
}

void PresentItemCR::SetItem(PresentType PType) {
  _PresentType = PType;
  // The search is repeated here for the case that _Renderer is not set, for instance when
  // SetItem() runs before Awake().
  eng::SpriteRenderer* sr = _Renderer ? _Renderer.get() : gameObject()->GetComponentInChildren<eng::SpriteRenderer>(true);
  const std::string file = Constants::GetPresentItemFileName(PType);
  if (sr && !file.empty()) sr->SetSprite(file);
  const auto& positions = DicPosition();
  // A type without an entry leaves the object where it is. The position is set even when no
  // renderer was found.
  if (auto it = positions.find(PType); it != positions.end())
    gameObject()->transform().SetPosition({it->second.x, it->second.y, 0});
  if (!sr) return;
  // The picture and the dress hang on the wall; the pendant hangs behind the
  // monitor's screen; everything else stands in front.
  if (PType == PresentType::Picture || PType == PresentType::Dress) {
    sr->SetSortingLayerName("MainSceneBackground");
  } else if (PType == PresentType::Pendant) {
    sr->SetSortingLayerName("Monitor");
    // The negative order draws the pendant behind what has order 0 on the monitor's layer.
    sr->sortingOrder = -1;
  } else {
    sr->SetSortingLayerName("Present");
  }
}

void PresentItemCR::Fire(const char* trigger) {
  if (_Animator) _Animator->SetTrigger(trigger);
}

void PresentItemCR::AppearWithAnimation() { Fire(_TriggerWithAnimation); }
void PresentItemCR::AppearWithNoAnimation() { Fire(_TriggerWithNoAnimation); }
void PresentItemCR::Disappear() { Fire(_TriggerDisappear); }
