#pragma once
// GuageFrameCR: the icon and colour of a status gauge in the main scene
// (Love, Parts, Meat, the door), and the height at which the gauge stands.
#include <map>
#include <string>

#include "data/Enums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {
class Image;
}

class GuageFrameCR : public eng::Component {
 public:
  eng::Ref<eng::Image> _ImageIcon;
  eng::Ref<eng::Image> _ImageGuage;

  void InitWithUpgradeType(UpgradeType UType);
  void InitParts();
  void InitMeat();
  void InitLove();
  UpgradeType UType() const { return _UType; }

 private:
  void Init(const std::string& icon, const eng::Color& color, float height);
  std::map<UpgradeType, std::string> _DicUpgradeIconFileName{{UpgradeType::DoorRepair, "Icon-door"}};
  std::map<UpgradeType, eng::Color> _DicGuageColor{{UpgradeType::DoorRepair, {0, 1, 0.39f, 1}}};
  UpgradeType _UType = UpgradeType::Count;
};
