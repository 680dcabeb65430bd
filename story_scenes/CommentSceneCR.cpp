/*
 * Runs a talk scene from its opening to the return to the main scene. Start builds the pages from
 * the player's endings and loops, then two nested delays hide the cover and open a speech bubble
 * that reports back to this object. The page carrying the finishing event starts a fade to black
 * and, after a wait, the scene change.
 */
#include "story_scenes/CommentSceneCR.h"

#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/FlashCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {
// The list must not be empty, since an index is always taken.
const Page& PickOne(const PageList& list) { return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))]; }
}  // namespace

CommentSceneCR::CommentSceneCR()
    : ListTalkDataOrg_negirai(TalkDataList::Get_CommentScene_Negirai()),
      ListTalkDataOrg_Finish(TalkDataList::Get_CommentScene_Finish()) {}

void CommentSceneCR::BuildTalk() {
  DataController& dc = DataController::instance();
  int unlocked = 0;
  for (int i = 0; i < EnumInfo<EndingType>::Size; ++i)
    if (dc.IsEndingUnlocked(static_cast<EndingType>(i))) ++unlocked;
  // With 3 endings unlocked, this is Size - 3.
  const int missing = EnumInfo<EndingType>::Size - unlocked;
  ListTalkData = TalkDataList::Get_CommentSceneTalk(dc.NowEndingType(), missing, dc.Loops(),
                                                    PickOne(ListTalkDataOrg_negirai), PickOne(ListTalkDataOrg_Finish));
}

void CommentSceneCR::Start() {
  BuildTalk();
  eng::Log::Info("コメントシーン開始 = " + std::string(ToString(DataController::instance().NowEndingType())));
  DelayMethod(kRevealWait, [this] {
    if (FadeOut) FadeOut->Hide();
    DelayMethod(kTalkWait, [this] {
      eng::GameObject* obj = PrefabFukidashi.Instantiate(Canvas.get());
      if (!obj) return;
      // She speaks to the player, not from her monitor: the bubble points at no one.
      if (auto* tail = obj->FindPath("Tail")) tail->SetActive(false);
      if (auto* f = obj->GetComponent<FukidashiCR>()) {
        // Set before the pages, so the bubble has its receiver when they arrive.
        f->_FukidashiEventReceiver = gameObject();
        f->SetPageList(ListTalkData);
      }
    });
  });
}

void CommentSceneCR::FukidashiPageEnded(const Page& page) {
  if (page.AfterEType != FukidashiEventType::CommentScene_Finished || _Finishing) return;
  // A repeated finishing event must not start a second fade and scene load.
  _Finishing = true;
  eng::Log::Info("コメントシーン終了");
  if (eng::GameObject* obj = PrefabFlash.Instantiate(Canvas.get()))
    if (auto* flash = obj->GetComponent<FlashCR>()) flash->ExecuteFlash_FadeIn(FColor::Black, Canvas.get());
  // Outside the flash check, so the scene is left even when no flash could be made.
  DelayMethod(kLeaveWait, [] { SceneLoader::LoadScene(SceneType::MainScene); });
}

void CommentSceneCR::FukidashiNewPageSet(const Page&) {}

void CommentSceneCR::FukidashiTextUpdate() {
  if (SoundCR_) SoundCR_->Talk();
}

void CommentSceneCR::FukidashiDissapeared() {}
