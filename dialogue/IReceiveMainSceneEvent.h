#pragma once
// Messages to the main scene controller from the question panel and the
// scene's panels (upgrade, present, ending list). A sender asks its receiver
// object for this interface; an object without it gets the log line
// "IReceiveMainSceneEvent Cant't Handle Event!" and the message is dropped.
#include <optional>

#include "data/Enums.h"
#include "dialogue/Page.h"

namespace eng {
class GameObject;
}

class IReceiveMainSceneEvent {
 public:
  static constexpr const char* kCantHandle = "IReceiveMainSceneEvent Cant't Handle Event!";
  virtual ~IReceiveMainSceneEvent() = default;
  /// A question panel has closed with answer No.
  virtual void QAPanelDisappeared(FukidashiEventType EType, int No) = 0;
  virtual void GuageAppear(UpgradeType UType) = 0;
  virtual void GuageDisappear(UpgradeType UType) = 0;
  virtual void GuageAppear_Parts() = 0;
  virtual void GuageDisappear_Parts() = 0;
  virtual void GuageUpdate_Parts() = 0;
  /// The player chose a present to give.
  virtual void PresentItem(PresentType PType) = 0;
  /// A floating number under Parent.
  virtual void TextValueAppear(float Value, eng::GameObject* Parent) = 0;
  virtual void TextValueAppear_Guage_Parts(float Value) = 0;
  /// She speaks the given pages.
  virtual void Talk(std::optional<PageList> ListPages) = 0;
  virtual void EndingListButtonPushed(EndingType endingType) = 0;
  virtual void Upgrade_Taberu_Reflesh() = 0;
  virtual void Upgrade_Disappear() = 0;
  virtual void PanelQA_Taberu_Predetor_OFF() = 0;
};
