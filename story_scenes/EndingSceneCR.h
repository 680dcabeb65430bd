#pragma once
// EndingSceneCR: the epilogue of ending 1 (the honeymoon). Two talks over two
// backgrounds, the ending recorded as its last page goes up (not on a replay
// from the ending list), the title, and a tap on to the comment scene (or
// back to the main scene on a replay).
#include "dialogue/FukidashiEventType.h"
#include "dialogue/FukidashiReceiver.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class SpriteAtlas;
}  // namespace eng
class FlashCR;
class FukidashiCR;
class SoundCR;

class EndingSceneCR : public eng::Component, public IRecieveFukidashiEvent {
 public:
  eng::Ref<SoundCR> _SC;
  eng::Ref<FukidashiCR> _FukidashiMain;
  eng::Ref<eng::GameObject> _Canvas;
  eng::Ref<eng::SpriteRenderer> _SpriteR_BG;
  eng::Ref<FlashCR> _Flash;
  eng::Template _PrefabFlash;
  eng::SpriteAtlas* _SpriteAtlas = nullptr;
  eng::Template _PrefabTextEndingTitle;
  bool _Waiting_EndGame = false;

  static constexpr float kFirstTalkWait = 2.2f, kSecondTalkWait = 4.3f, kTitleWait = 1.5f, kEndWait = 8.0f;
  /// The slow white flash between the two backgrounds plays at this speed.
  static constexpr float kSlowFlashSpeed = 0.2f;

  void Start() override;
  void Update() override;

  void FukidashiPageEnded(const Page& page) override;
  void FukidashiNewPageSet(const Page& NewPage) override;
  void FukidashiTextUpdate() override;
  void FukidashiDissapeared() override;
  /// The scene's event script: ED_NextTrigger, ED_SaveData and EndingText.
  void FukidashiPageStartAndEnded(FukidashiEventType FType);
};
