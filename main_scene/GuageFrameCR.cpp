#include "main_scene/GuageFrameCR.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void GuageFrameCR::Init(const std::string& icon, const eng::Color& color, float height) {
  if (_ImageIcon && !icon.empty()) _ImageIcon->SetSprite(icon);
  if (_ImageGuage) _ImageGuage->color = color;
  // The gauges of different kinds stand at their own heights, so that
  // several can be on screen at once: the kinds' heights, stretched to this
  // screen's gauge size, below the top of the screen.
  constexpr float kTop = -150, kPartsHeight = -57, kStretch = 2.6f;
  auto& p = gameObject()->transform().localPosition;
  p.y = kTop + (height - kPartsHeight) * kStretch;
}

void GuageFrameCR::InitWithUpgradeType(UpgradeType UType) {
  _UType = UType;
  auto icon = _DicUpgradeIconFileName.find(UType);
  auto color = _DicGuageColor.find(UType);
  Init(icon != _DicUpgradeIconFileName.end() ? icon->second : std::string(),
       color != _DicGuageColor.end() ? color->second : eng::Color{}, -82);
}

void GuageFrameCR::InitParts() { Init("Icon-parts", {0.03f, 0.03f, 0.03f, 0.55f}, -57); }
void GuageFrameCR::InitMeat() { Init("Icon-meat", {1, 0.5f, 0.9f, 1}, -82); }
void GuageFrameCR::InitLove() { Init("Icon-Love", {1, 0.72f, 0.95f, 1}, -109); }
