#pragma once
// CommentSceneCR: the scene after every ending reached in play. She steps
// out of the story and speaks to the player: thanks, the ending's title, the
// endings still missing, the upgrades kept, the next loop's number, goodbye;
// then the screen fades to black and the main scene starts the new loop.
#include "dialogue/FukidashiReceiver.h"
#include "dialogue/Page.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"

namespace eng {
class GameObject;
}
class HiddenController;
class SoundCR;

class CommentSceneCR : public eng::Component, public IRecieveFukidashiEvent {
 public:
  CommentSceneCR();

  eng::Template PrefabFukidashi;
  eng::Ref<eng::GameObject> Canvas;
  eng::Ref<SoundCR> SoundCR_;
  /// The cover over the scene at its start; hiding it reveals the scene.
  eng::Ref<HiddenController> FadeOut;
  eng::Template PrefabFlash;
  PageList ListTalkData;
  PageList ListTalkDataOrg_negirai;
  PageList ListTalkDataOrg_Finish;

  /// Seconds before the cover goes, and from then to her first page.
  static constexpr float kRevealWait = 1.0f, kTalkWait = 2.0f, kLeaveWait = 2.0f;

  void Start() override;
  /// The talk for the ending just reached (NowEndingType), built from the store.
  void BuildTalk();

  void FukidashiPageEnded(const Page& page) override;
  void FukidashiNewPageSet(const Page& NewPage) override;
  void FukidashiTextUpdate() override;
  void FukidashiDissapeared() override;

 private:
  bool _Finishing = false;
};
