// MainSceneCR's endings and game over: the decision when the last region is
// rebuilt, her whole body, the staged talks and cues of the ending sequences
// ("State" 101-107 in MainScene.controller.json), the recording of the ending
// with the new playthrough, the title, the replay from the ending list, the
// suicide sequence ("State" 11) and the game-over question.
#include <map>
#include <string>

#include "data/Constants.h"
#include "data/DataController.h"
#include "data/EndingConditions.h"
#include "data/SceneLoader.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "main_scene/MainSceneCR.h"
#include "main_scene/SheController.h"
#include "services/EndingTitleCR.h"
#include "services/SoundCR.h"

namespace {

// The regions that carry a status, in RegionType order (the hair comes with the head).
constexpr RegionType kStatusRegions[] = {RegionType::Head,  RegionType::Body,  RegionType::R_Arm,
                                         RegionType::L_Arm, RegionType::R_Leg, RegionType::L_Leg};

// The body shown when an ending is replayed from the ending list.
std::map<RegionType, RegionStatus> ReplayBody(EndingType E) {
  constexpr auto F = RegionStatus::Flesh;
  constexpr auto M = RegionStatus::Machine;
  // Each of the six status regions gets an entry, none of them Nothing, so NewEndingBody builds a
  // complete body. For ED03 and ED06 the Head, L_Arm and R_Leg are Flesh, and the Body, R_Arm and
  // L_Leg are Machine.
  std::map<RegionType, RegionStatus> body;
  for (RegionType r : kStatusRegions) {
    switch (E) {
      case EndingType::ED03_ImBrain:
      case EndingType::ED06_YouAreMine:
        body[r] = (r == RegionType::Head || r == RegionType::L_Arm || r == RegionType::R_Leg) ? F : M;
        break;
      // These two replay with a body that is machine throughout; endings not named in the switch
      // fall to default and get one wholly of flesh.
      case EndingType::ED04_MyWifeIsStrong:
      case EndingType::ED07_Goodbye: body[r] = M; break;
      default: body[r] = F; break;
    }
  }
  return body;
}

// The title's appearance ("State" of its animation); ending 1 keeps the plain one.
int TitleState(EndingType E) {
  // ShowEndingTitle passes the result to the title's animator. It skips the call for 0, so ending
  // 1 leaves the animator's own starting value in place.
  switch (E) {
    case EndingType::ED05_LonlyGoodby:
    case EndingType::ED06_YouAreMine: return 2;
    case EndingType::ED01_HoneyMoon: return 0;
    default: return 1;
  }
}

// Time between hiding the rebuild's body and destroying it, so that Hide has a chance to play out.
constexpr float kOldBodyLifetime = 1.2f;
// Until this has passed after the title appears, _Waiting_EndGame is not raised.
constexpr float kTitleWait = 4.0f;
// Gives the white screen time to show before the scene changes.
constexpr float kTrueEndWait = 1.0f;

}  // namespace

// Maps cue names to the methods that answer them. A name is matched as text, so renaming a method
// here leaves its string alone, and a changed string no longer finds its cue. The table is a
// function static: built on the first call and valid from then on, which makes returning a
// reference possible.
const eng::CueTable<MainSceneCR>& MainSceneCR::EndingCues() {
  static const eng::CueTable<MainSceneCR> table{
      {"ED_Talk1_Start", &MainSceneCR::ED_Talk1_Start},
      {"ED_Talk2_Start", &MainSceneCR::ED_Talk2_Start},
      {"ED_Talk3_Start", &MainSceneCR::ED_Talk3_Start},
      {"ED_Talk4_Start", &MainSceneCR::ED_Talk4_Start},
      {"Talk_Computer_Ending1", &MainSceneCR::Talk_Computer_Ending1},
      {"Talk_Computer_Ending2", &MainSceneCR::Talk_Computer_Ending2},
      {"Talk_Computer_Ending3", &MainSceneCR::Talk_Computer_Ending3},
      {"Talk_Computer_Ending4", &MainSceneCR::Talk_Computer_Ending4},
      {"Talk_Computer_PosonAlert1", &MainSceneCR::Talk_Computer_PosonAlert1},
      {"Talk_Computer_PoisonAlert2", &MainSceneCR::Talk_Computer_PoisonAlert2},
      {"Talk_Computer_SuiSide1", &MainSceneCR::Talk_Computer_SuiSide1},
      {"Talk_Computer_SuiSide2", &MainSceneCR::Talk_Computer_SuiSide2},
      {"Door_Destroy", &MainSceneCR::Door_Destroy},
      {"Camera_Shake", &MainSceneCR::Camera_Shake},
      {"Camera_Shake_Big", &MainSceneCR::Camera_Shake_Big},
      {"SE_Exprotion", &MainSceneCR::SE_Exprotion},
      {"SE_Cannon", &MainSceneCR::SE_Cannon},
      {"SE_Gear", &MainSceneCR::SE_Gear},
      {"WhiteOut", &MainSceneCR::WhiteOut},
      {"WhiteOut_Perfect", &MainSceneCR::WhiteOut_Perfect},
      {"She_Show_Ending", &MainSceneCR::She_Show_Ending},
      {"She_Hide_Now", &MainSceneCR::She_Hide_Now},
      {"Destroy_She", &MainSceneCR::Destroy_She},
      {"Brain_Destroy", &MainSceneCR::Brain_Destroy},
      {"Particle_BrainDestroy", &MainSceneCR::Particle_BrainDestroy},
      {"GameOver", &MainSceneCR::GameOver},
  };
  return table;
}

// --- reaching and replaying an ending ------------------------------------------------------------

EndingType MainSceneCR::DecideEnding() {
  // The decision rests on what DataController holds, not on the body on screen. The last region's
  // status must therefore be stored there before StartEnding runs, or the ending is chosen for an
  // unfinished body.
  DataController& dc = DataController::instance();
  EndingConditions conditions;
  conditions.Love = dc.Love();
  conditions.MurderCount = dc.MurderCount();
  for (RegionType r : kStatusRegions) conditions.DicRegionStatus.Set(r, dc.GetRegionStatus(r));
  return Constants::GetEndingType(conditions);
}

// Makes a new body under _FrontItems, or without a parent if there is none, and points _She at it.
// Regions that are missing from the map or marked Nothing are left out. Both callers let go of the
// previous body first, because _She is overwritten here without destroying what it pointed to.
void MainSceneCR::NewEndingBody(const std::map<RegionType, RegionStatus>& status) {
  eng::GameObject* obj = _PrefabShe.Instantiate(_FrontItems ? _FrontItems.get() : nullptr);
  if (!obj) return;
  _She = obj->GetComponent<SheController>();
  if (!_She) return;
  _She->_SC = _SC;
  for (RegionType r : kStatusRegions) {
    auto it = status.find(r);
    if (it != status.end() && it->second != RegionStatus::Nothing) _She->CreateRegion(r, it->second);
  }
}

// The ending reached by play: swaps the bodies, decides the ending from the stored data and starts
// its first talk, number 0. Talks 1 to 4 follow through the ED_Talk cues. EndingStart is the
// counterpart for replays.
void MainSceneCR::StartEnding() {
  eng::Log::Info("全部位の再生完了、エンディング開始");
  DataController& dc = DataController::instance();
  // The rebuild's body goes; the whole body replaces it.
  if (_She) {
    _She->Hide();
    // The delayed call needs its own reference to the old body. By the time it runs, _She already
    // points to the new one, and destroying through _She would remove the wrong body.
    eng::Ref<eng::GameObject> old(_She->gameObject());
    DelayMethod(kOldBodyLifetime, [old] {
      if (old) eng::GameObject::Destroy(old.get());
    });
    _She.reset();
  }
  std::map<RegionType, RegionStatus> body;
  for (RegionType r : kStatusRegions) body[r] = dc.GetRegionStatus(r);
  NewEndingBody(body);
  const EndingType E = DecideEnding();
  eng::Log::Info(std::string("エンディング = ") + std::string(ToString(E)));
  // Must be set before the sequence goes on: the later talks, RecordEnding and ShowEndingTitle all
  // take the ending from this field.
  _NowEnding = E;
  _DisableForwardAnimation = true;
  Talk(TalkDataList::Get_ED_Talk(E, 0));
}

// Replays the ending already held in _NowEnding, which EndingListButtonPushed stored. It clears
// the menu screens, then builds the body from ReplayBody's fixed pattern, since the current
// playthrough's regions need not fit the chosen ending.
void MainSceneCR::EndingStart() {
  eng::Log::Info(std::string("エンディング再生 = ") + std::string(ToString(_NowEnding)));
  ButtonBack_Disappear();
  ModeTitle_Disappear();
  EndingList_Disappear();
  Brain_Out();
  if (_She) {
    eng::GameObject::Destroy(_She->gameObject());
    // Destroyed at the end of the frame: out of sight until then.
    _She->gameObject()->SetActive(false);
    // Cleared at once so that _She does not keep pointing to the dying body if NewEndingBody fails
    // to make a new one.
    _She.reset();
  }
  NewEndingBody(ReplayBody(_NowEnding));
  Monitor_Appear();
  _DisableForwardAnimation = true;
  Talk(TalkDataList::Get_ED_Talk(_NowEnding, 0));
}

// --- the stage talks and the sequences' cues -----------------------------------------------------

void MainSceneCR::ED_Talk1_Start() { Talk(TalkDataList::Get_ED_Talk(_NowEnding, 1)); }
void MainSceneCR::ED_Talk2_Start() { Talk(TalkDataList::Get_ED_Talk(_NowEnding, 2)); }
void MainSceneCR::ED_Talk3_Start() { Talk(TalkDataList::Get_ED_Talk(_NowEnding, 3)); }
// The fourth talk uses the grey bubble without a tail, unlike the three before it.
void MainSceneCR::ED_Talk4_Start() { Talk_Gray(TalkDataList::Get_ED_Talk(_NowEnding, 4)); }

// The computer's messages alternate between two places, the first of a pair at A and the second at
// B. Talk_Computer does not close an earlier bubble, so using one place for both could put them on
// top of each other.
void MainSceneCR::Talk_Computer_Ending1() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Ending1), ComputerPositionA);
}
void MainSceneCR::Talk_Computer_Ending2() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Ending2), ComputerPositionB);
}
void MainSceneCR::Talk_Computer_Ending3() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Ending3), ComputerPositionA);
}
void MainSceneCR::Talk_Computer_Ending4() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::Ending4), ComputerPositionB);
}
void MainSceneCR::Talk_Computer_PosonAlert1() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::PoisonAlert1), ComputerPositionA);
}
void MainSceneCR::Talk_Computer_PoisonAlert2() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::PoisonAlert2), ComputerPositionB);
}
void MainSceneCR::Talk_Computer_SuiSide1() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::SuiSide1), ComputerPositionA);
}
void MainSceneCR::Talk_Computer_SuiSide2() {
  Talk_Computer(TalkDataList::Get_ComputerTalk(ComputerTalkType::SuiSide2), ComputerPositionB);
}

// The door object stays; just its picture changes, taken from the atlas when there is one and
// otherwise looked up by name. Without a door or a renderer the sound is skipped too.
void MainSceneCR::Door_Destroy() {
  if (!_Door) return;
  auto* sr = _Door->GetComponent<eng::SpriteRenderer>();
  if (!sr) return;
  if (_SpriteAtras) sr->sprite = _SpriteAtras->GetSprite("Door_WithEnemy");
  else sr->SetSprite("Door_WithEnemy");
  if (_SC) _SC->Damage();
}

void MainSceneCR::Camera_Shake() {
  if (_Animator) _Animator->SetTrigger("ShakeTrigger");
  if (_SC) _SC->BiriBiri();
}

// Plays no sound of its own, unlike Camera_Shake; the SE_ cues can be placed beside it.
void MainSceneCR::Camera_Shake_Big() {
  if (_Animator) _Animator->SetTrigger("ShakeTriggerBig");
}

void MainSceneCR::SE_Exprotion() {
  if (_SC) _SC->Exprosion();
}
void MainSceneCR::SE_Cannon() {
  if (_SC) _SC->Cannon();
}
void MainSceneCR::SE_Gear() {
  if (_SC) _SC->Gear();
}

// Moves her sprites to another sorting layer before the white is created. With no body it returns
// early and no white appears at all; WhiteOut_Perfect makes the white in either case and leaves
// her layers alone.
void MainSceneCR::WhiteOut() {
  if (!_She) return;
  // Her body stays in front of the white.
  std::vector<eng::SpriteRenderer*> sprites;
  _She->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(sprites, true);
  for (eng::SpriteRenderer* sr : sprites) sr->SetSortingLayerName("Event_WhiteOut");
  WhiteOut_Perfect();
}

void MainSceneCR::WhiteOut_Perfect() { _PrefabWhiteOut.Instantiate(gameObject()); }

void MainSceneCR::She_Show_Ending() {
  if (!_She) return;
  Monitor_Disappear();
  _She->Show_TimeLag();
}

// Keeps _She, so the body can still be shown again later. Destroy_She lets go of it for good,
// after which the cues that test _She do nothing.
void MainSceneCR::She_Hide_Now() {
  if (_She) _She->gameObject()->SetActive(false);
  else eng::Log::Warning("She_Hide_Now: no body");
}

void MainSceneCR::Destroy_She() {
  if (!_She) return;
  eng::GameObject::Destroy(_She->gameObject());
  _She->gameObject()->SetActive(false);
  _She.reset();
}

void MainSceneCR::Brain_Destroy() {
  if (_Animator) _Animator->SetTrigger("BrainDestroy");
  if (_SC) _SC->Exprosion();
}

void MainSceneCR::Particle_BrainDestroy() { _PrefabParticle_BrainDestroy.Instantiate(gameObject()); }

// The answer comes back through QAPanelDisappeared, which hands it to GameOverAnswered.
void MainSceneCR::GameOver() { QAPanel_Appear(FukidashiEventType::GameOver); }

// --- recording, the title and the game-over answers ------------------------------------------------

void MainSceneCR::RecordEnding() {
  DataController& dc = DataController::instance();
  // A replay changes nothing: no unlock, no loop count, no reset. EndingEvent sets this flag
  // before it starts the replay.
  if (dc.FromEndingList()) return;
  dc.AddToUnlockedEnding(_NowEnding);
  dc.SetNowEndingType(_NowEnding);
  dc.SetLoops(dc.Loops() + 1);
  // The reset comes before both saves, so what is written is already the new playthrough. With
  // Loops at 2, the next one starts with 3. _NowEnding belongs to the scene and not to
  // DataController, so the title can still use it afterwards.
  dc.ResetGameInfo();
  dc.SaveFixedInfo(true);
  dc.SaveGameInfo(true);
  eng::Log::Info(std::string("エンディング記録 = ") + std::string(ToString(_NowEnding)) +
                 ", Loops = " + std::to_string(dc.Loops()));
}

void MainSceneCR::ShowEndingTitle() {
  eng::GameObject* obj = _PrefabTextEndingTitle.Instantiate(CanvasObject());
  if (obj) {
    if (auto* title = obj->GetComponent<EndingTitleCR>()) title->SetTitle(_NowEnding);
    const int state = TitleState(_NowEnding);
    // For example, ED03 sets 1 and ED05 sets 2, while ED01 yields 0 and is not set.
    if (state != 0)
      if (auto* a = obj->GetComponent<eng::Animator>()) a->SetInteger("State", state);
  }
  if (_SC) _SC->LevelUp();
  DelayMethod(kTitleWait, [this] {
    _Waiting_EndGame = true;
    eng::Log::Info("エンディング終了、タップ待ち");
  });
}

void MainSceneCR::GameOverAnswered(int No) {
  DataController& dc = DataController::instance();
  // Answer 1 starts a new playthrough and any other number takes the lighter way back. Both end by
  // loading the main scene again, so the data must be in its final form before that call.
  if (No == 1) {
    eng::Log::Info("GameOver: 最初からやり直す");
    dc.SetLoops(dc.Loops() + 1);
    dc.ResetGameInfo();
    dc.SaveGameInfo(true);
    dc.SaveFixedInfo(true);
  } else {
    // Back to the last saved state: the region is rebuilt again, its Meat is gone.
    eng::Log::Info("GameOver: 少し前からやり直す");
    dc.SetInjectedMeat(0);
  }
  SceneLoader::LoadScene(SceneType::MainScene);
}

// Returns true if the event belongs to the endings and was carried out, false if it is left to
// others. The event table routes its ending rows here and ignores the result.
bool MainSceneCR::EndingEvent(FukidashiEventType E) {
  using E_ = FukidashiEventType;
  DataController& dc = DataController::instance();
  // The range test relies on the enum keeping the members from ED01_Start to ED_SaveData together;
  // it decides the logging alone.
  if (E == E_::EndingList_EndingStart || E == E_::EndingText || E == E_::Suiside ||
      (E >= E_::ED01_Start && E <= E_::ED_SaveData))
    eng::Log::Info(std::string("Ending event: ") + std::string(ToString(E)));
  switch (E) {
    case E_::EndingList_EndingStart:
      // Set before the replay starts, so that a later ED_SaveData event finds it and RecordEnding
      // leaves the saved game untouched.
      dc.SetFromEndingList(true);
      EndingStart();
      return true;
    case E_::ED01_Start: SetState(AnimatorIntKey::ED01); return true;
    case E_::ED02_Start: SetState(AnimatorIntKey::ED02); return true;
    case E_::ED03_Start: SetState(AnimatorIntKey::ED03); return true;
    case E_::ED04_Start: SetState(AnimatorIntKey::ED04); return true;
    case E_::ED05_Start: SetState(AnimatorIntKey::ED05); return true;
    case E_::ED06_Start: SetState(AnimatorIntKey::ED06); return true;
    case E_::ED07_Start: SetState(AnimatorIntKey::ED07); return true;
    case E_::ED_NextTrigger:
      // Moves the running sequence on from within a talk: the animation cues start talks, and a
      // page of the talk can fire this trigger in return.
      if (_Animator) _Animator->SetTrigger("NextTrigger");
      return true;
    case E_::ED_SaveData: RecordEnding(); return true;
    case E_::EndingText: ShowEndingTitle(); return true;
    case E_::ED_TrueEndStart:
      // Leaves the main scene for EndingScene. The white goes up first and covers the change,
      // which follows after kTrueEndWait.
      WhiteOut_Perfect();
      DelayMethod(kTrueEndWait, [] { SceneLoader::LoadScene(SceneType::EndingScene); });
      return true;
    case E_::Suiside:
      if (_Animator) _Animator->SetTrigger("RedAlert_F");
      _DisableForwardAnimation = true;
      SetState(AnimatorIntKey::SuiSide);
      return true;
    default: return false;
  }
}
