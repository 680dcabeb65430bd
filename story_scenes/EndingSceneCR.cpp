/*
 * Plays the epilogue as a script driven by the bubble's page events. Start flashes the screen and,
 * after a delay, hands the first talk to the bubble. As pages go up and end, their events land in
 * one switch, which changes the picture, starts the second talk, records the ending and brings up
 * the title. The last step raises a flag that Update waits on before a tap can leave the scene.
 * The replay flag in DataController decides both whether the ending is recorded and which scene
 * comes next.
 */
#include "story_scenes/EndingSceneCR.h"

#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "services/EndingTitleCR.h"
#include "services/FlashCR.h"
#include "services/SoundCR.h"

void EndingSceneCR::Start() {
  if (_Flash) _Flash->ExecuteFlash(FColor::White, _Canvas.get());
  DelayMethod(kFirstTalkWait, [this] {
    if (_FukidashiMain) _FukidashiMain->SetPageList(TalkDataList::Get_EndingScene_Talk1());
  });
}

void EndingSceneCR::Update() {
  if (!_Waiting_EndGame || !eng::Input::GetMouseButtonDown(0)) return;
  // Lowered before the load, so a second tap while this scene is still alive cannot start another
  // load.
  _Waiting_EndGame = false;
  DataController& dc = DataController::instance();
  // The replay flag is cleared here, on the way out, and not sooner: ED_SaveData reads it during
  // the talk, and clearing it earlier would record a replay as a new loop.
  if (dc.FromEndingList()) {
    dc.SetFromEndingList(false);
    SceneLoader::LoadScene(SceneType::MainScene);
  } else {
    dc.SetNowEndingType(EndingType::ED01_HoneyMoon);
    SceneLoader::LoadScene(SceneType::CommentScene);
  }
}

void EndingSceneCR::FukidashiNewPageSet(const Page& NewPage) { FukidashiPageStartAndEnded(NewPage.PreEType); }
void EndingSceneCR::FukidashiPageEnded(const Page& page) { FukidashiPageStartAndEnded(page.AfterEType); }

void EndingSceneCR::FukidashiTextUpdate() {
  if (_SC) _SC->Talk();
}

void EndingSceneCR::FukidashiDissapeared() {}

// Pages call this twice, with PreEType when they go up and with AfterEType when they end, so a
// page can carry an event at either moment.
void EndingSceneCR::FukidashiPageStartAndEnded(FukidashiEventType FType) {
  DataController& dc = DataController::instance();
  switch (FType) {
    case FukidashiEventType::ED_NextTrigger: {
      if (eng::GameObject* obj = _PrefabFlash.Instantiate(_Canvas.get())) {
        if (auto* a = obj->GetComponent<eng::Animator>()) a->speed = kSlowFlashSpeed;
        if (auto* flash = obj->GetComponent<FlashCR>()) flash->ExecuteFlash(FColor::White, _Canvas.get());
      }
      if (_SpriteR_BG) {
        if (_SpriteAtlas) _SpriteR_BG->sprite = _SpriteAtlas->GetSprite("ED01_02");
        else _SpriteR_BG->SetSprite("ED01_02");
      }
      // The first talk's last words do not stay up under the flash.
      if (_FukidashiMain && _FukidashiMain->_TextFukidashi) _FukidashiMain->_TextFukidashi->SetText("");
      DelayMethod(kSecondTalkWait, [this] {
        if (!_FukidashiMain) return;
        _FukidashiMain->Untouchable = false;
        _FukidashiMain->SetPageList(TalkDataList::Get_EndingScene_Talk2());
      });
      break;
    }
    case FukidashiEventType::ED_SaveData:
      if (dc.FromEndingList()) break;
      dc.AddToUnlockedEnding(EndingType::ED01_HoneyMoon);
      dc.SetNowEndingType(EndingType::ED01_HoneyMoon);
      // The loop count and the reset come before both saves, so the stored records already
      // describe the next loop.
      dc.SetLoops(dc.Loops() + 1);
      dc.ResetGameInfo();
      dc.SaveFixedInfo(true);
      dc.SaveGameInfo(true);
      eng::Log::Info("エンディング記録 = ED01_HoneyMoon, Loops = " + std::to_string(dc.Loops()));
      break;
    case FukidashiEventType::EndingText:
      if (_FukidashiMain) _FukidashiMain->Hide();
      DelayMethod(kTitleWait, [this] {
        eng::GameObject* obj = _PrefabTextEndingTitle.Instantiate(_Canvas.get());
        if (!obj) return;
        if (auto* title = obj->GetComponent<EndingTitleCR>()) title->SetTitle(EndingType::ED01_HoneyMoon);
        if (auto* a = obj->GetComponent<eng::Animator>()) a->SetInteger("State", 1);
        if (_SC) _SC->LevelUp();
      });
      // Both delays run from the same event: the title comes at 1.5 s and taps count from 8 s,
      // which leaves the title 6.5 s on screen before a tap can end the scene.
      DelayMethod(kEndWait, [this] {
        _Waiting_EndGame = true;
        eng::Log::Info("エンディング終了、タップ待ち");
      });
      break;
    default: break;
  }
}
