#pragma once
// Present_MenuItemCR: one card of the present panel. It shows a present's
// picture, name and description, and gives it when the player holds it; a
// present never found shows as a black silhouette under a question mark, one
// already settled says whether she kept it or it is gone.
#include "data/Enums.h"
#include "engine/Object.h"
#include "main_scene/MenuItemCR.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class SoundCR;

class Present_MenuItemCR : public MenuItemCR {
 public:
  static constexpr const char* kCantHandle = "IReceiveMainMenuEvent Cant't Handle Event!";

  eng::Ref<SoundCR> SC;
  eng::Ref<eng::GameObject> EventReceiver;
  eng::Ref<eng::Text> _TextTitle;
  eng::Ref<eng::Image> _ImageItem;
  eng::Ref<eng::GameObject> _TextHatena;
  eng::Ref<eng::Button> _ButtonPresent;
  eng::Ref<eng::Text> _TextDescription;

  PresentType NowType() const { return _NowType; }
  /// Sets the present shown and redraws the card.
  void SetNowType(PresentType PType);
  void UpdateShowing();

  void Start() override;
  /// The give button.
  void ButtonPushed_Present();

 private:
  PresentType _NowType = PresentType::Count;
};
