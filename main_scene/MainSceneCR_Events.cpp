// The main scene's event script: what each page event of her talk does, her
// bubbles, the question panel, the faces, and the Love, Parts, Meat and door
// gauges with their effect texts.
#include <cmath>

#include "data/Constants.h"
#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/PanelQACR.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "main_scene/BubbleCreator.h"
#include "main_scene/GuageFrameCR.h"
#include "main_scene/MainSceneCR.h"
#include "main_scene/PresentItemCR.h"
#include "platform/Clock.h"
#include "services/FlashCR.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"
#include "services/TextValueCR.h"

namespace {
constexpr float kChangeDelay = 0.8f;    // from the event to the change on the gauge
constexpr float kGuageLinger = 2.0f;    // from the change to the gauge vanishing
constexpr float kAlertTalkDelay = 3.0f;  // from the red alert to her closing talk
const eng::Color kGrayBubble{0.89f, 0.89f, 0.89f, 1};

// The first image on the object or its children, depth first, the object itself first.
eng::Image* FirstImage(eng::GameObject* obj) { return obj ? obj->GetComponentInChildren<eng::Image>(true) : nullptr; }
}  // namespace

// --- bubble messages ------------------------------------------------------------------

void MainSceneCR::FukidashiNewPageSet(const Page& NewPage) { FukidashiPageStartAndEnded(NewPage.PreEType); }

void MainSceneCR::FukidashiPageEnded(const Page& page) { FukidashiPageStartAndEnded(page.AfterEType); }

void MainSceneCR::FukidashiTextUpdate() {
  if (_SC) _SC->Talk();
}

void MainSceneCR::FukidashiDissapeared() {
  // The computer's square bubble reports its closing here too; only her own
  // bubble's closing (it has just cleared its text) lets the menu work again.
  if (!_Fukidashi) return;
  auto* f = _Fukidashi->GetComponent<FukidashiCR>();
  if (!f || f->CurrentText().empty()) _Fukidashi.reset();
}

// --- talk -------------------------------------------------------------------------------

void MainSceneCR::Talk(std::optional<PageList> ListPages) { NewBubble(std::move(ListPages), nullptr); }

void MainSceneCR::Talk_Gray(std::optional<PageList> ListPages) { NewBubble(std::move(ListPages), &kGrayBubble); }

// A new talk always replaces the talk on screen.
void MainSceneCR::NewBubble(std::optional<PageList> ListPages, const eng::Color* tint) {
  if (_Fukidashi) {
    if (auto* old = _Fukidashi->GetComponent<FukidashiCR>()) old->Hide();
    _Fukidashi.reset();
  }
  eng::GameObject* obj = _PrefabFukidashi.Instantiate(CanvasObject());
  if (!obj) return;
  _Fukidashi = obj;
  if (tint) {
    if (auto* img = FirstImage(obj)) img->color = *tint;
    // The grey bubble is the narrator's: it points at no one.
    if (auto* tail = obj->FindPath("Tail")) tail->SetActive(false);
  }
  if (auto* f = obj->GetComponent<FukidashiCR>()) {
    f->_FukidashiEventReceiver = gameObject();
    f->SetPageList(std::move(ListPages));
  }
}

void MainSceneCR::Talk_Computer(PageList ListPages, eng::Vec3 LocalPosition) {
  eng::GameObject* obj = _PrefabFukidashi_Square.Instantiate(CanvasObject());
  if (!obj) return;
  obj->transform().localPosition = LocalPosition;
  if (auto* f = obj->GetComponent<FukidashiCR>()) {
    f->_FukidashiEventReceiver = gameObject();
    f->SetPageList(std::move(ListPages));
  }
}

void MainSceneCR::Talk_PanelQA_Appear() { Talk(TalkDataList::Get_TalkMenuOpen()); }

// --- question panel ------------------------------------------------------------------

bool MainSceneCR::QAPanel_Appear(FukidashiEventType EType) {
  eng::GameObject* obj = _PrefabPanelQA.Instantiate(CanvasObject());
  if (!obj) return false;
  auto* panel = obj->GetComponent<PanelQACR>();
  if (!panel || !panel->UpdatePanelQA(EType)) {
    eng::GameObject::Destroy(obj);
    // Destroyed at the end of the frame: out of sight and out of reach until then.
    obj->SetActive(false);
    return false;
  }
  panel->_EventReceiver = gameObject();
  panel->_SC = _SC;
  return true;
}

void MainSceneCR::QAPanelDisappeared(FukidashiEventType EType, int No) {
  if (EType == FukidashiEventType::GameOver) {
    // Game over comes with the endings.
    eng::Log::Info("GameOver");
    return;
  }
  Talk(TalkDataList::Get_PanelQA_Result(EType, No));
}

// --- faces ------------------------------------------------------------------------------

void MainSceneCR::SetFace(MonitorCR::FacePattern FPattern) {
  if (!_Monitor) return;
  if (!_Monitor->activeSelf()) {
    _Monitor->SetActive(true);
    ShowMonitorItems();
  }
  if (auto* m = _Monitor->GetComponent<MonitorCR>()) m->SetFPattern(FPattern);
}

void MainSceneCR::FaceAppear() {
  if (!_Monitor) return;
  if (auto* m = _Monitor->GetComponent<MonitorCR>()) m->FaceAppear();
}

void MainSceneCR::SetFace_Smile() { SetFace(MonitorCR::FacePattern::Smile); }
void MainSceneCR::SetFace_Teleru() { SetFace(MonitorCR::FacePattern::Teleru); }

// --- gauges -------------------------------------------------------------------------------

GuageCR* MainSceneCR::MakeGuage(eng::Ref<eng::GameObject>& slot, int frameKind, float value, float max) {
  eng::GameObject* obj = _PrefabGuage.Instantiate(CanvasObject());
  if (!obj) return nullptr;
  slot = obj;
  if (auto* frame = obj->GetComponent<GuageFrameCR>()) {
    switch (frameKind) {
      case 0: frame->InitLove(); break;
      case 1: frame->InitParts(); break;
      case 2: frame->InitMeat(); break;
      default: frame->InitWithUpgradeType(UpgradeType::DoorRepair); break;
    }
  }
  auto* g = obj->GetComponent<GuageCR>();
  if (g) {
    // The value is set before the maximum: a new gauge starts empty and
    // fills at its next update.
    g->SetNowValue(value);
    g->MAX_VALUE = max;
  }
  obj->SetAsLastSibling();
  return g;
}

void MainSceneCR::GuageAppear_Love() {
  if (_GuageLove) return;
  MakeGuage(_GuageLove, 0, DataController::instance().Love(), Constants::UpperLimit_Love);
}

void MainSceneCR::GuageAppear_Parts() {
  if (_GuageParts) return;
  MakeGuage(_GuageParts, 1, DataController::instance().Parts(), Constants::UpperLimit_Parts);
}

void MainSceneCR::GuageAppear_Meat() {
  if (_GuageMeat) return;
  MakeGuage(_GuageMeat, 2, DataController::instance().Meat(), Constants::UpperLimit_Meat);
}

namespace {
void UpdateGuage(eng::Ref<eng::GameObject>& slot, float value) {
  if (!slot) return;
  if (auto* g = slot->GetComponent<GuageCR>()) g->SetNowValue(value);
}
}  // namespace

void MainSceneCR::GuageUpdate_Love() { UpdateGuage(_GuageLove, DataController::instance().Love()); }
void MainSceneCR::GuageUpdate_Parts() { UpdateGuage(_GuageParts, DataController::instance().Parts()); }
void MainSceneCR::GuageUpdate_Meat() { UpdateGuage(_GuageMeat, DataController::instance().Meat()); }
void MainSceneCR::GuageDisappear_Love() { HideAndForget(_GuageLove); }
void MainSceneCR::GuageDisappear_Parts() { HideAndForget(_GuageParts); }
void MainSceneCR::GuageDisappear_Meat() { HideAndForget(_GuageMeat); }

void MainSceneCR::GuageAppear(UpgradeType UType) {
  if (UType == UpgradeType::DoorRepair) {
    HideAndForget(_GuageDoor);
    MakeGuage(_GuageDoor, 3, DataController::instance().DoorLife(), std::trunc(Constants::UpperLimit_DoorLife));
    return;
  }
  eng::Ref<eng::GameObject> unremembered;
  MakeGuage(unremembered, 3, 0, 0);
}

void MainSceneCR::GuageDisappear(UpgradeType UType) {
  if (UType == UpgradeType::DoorRepair) HideAndForget(_GuageDoor);
}

void MainSceneCR::GuagesDisappear_All() {
  for (int i = 0; i < static_cast<int>(UpgradeType::Count); ++i) GuageDisappear(static_cast<UpgradeType>(i));
  GuageDisappear_Parts();
}

// --- effect texts and floating numbers --------------------------------------------------------

void MainSceneCR::TextEffect_Love_Up() { _PrefabText_Love_Up.Instantiate(CanvasObject()); }
void MainSceneCR::TextEffect_Love_Down() { _PrefabText_Love_Down.Instantiate(CanvasObject()); }
void MainSceneCR::TextEffect_Parts_Up() { _PrefabText_Parts_Up.Instantiate(CanvasObject()); }
void MainSceneCR::TextEffect_Parts_Down() { _PrefabText_Parts_Down.Instantiate(CanvasObject()); }

void MainSceneCR::TextValueAppear(float Value, eng::GameObject* Parent) {
  eng::GameObject* obj = _PrefabTextValue.Instantiate(Parent ? Parent : CanvasObject());
  if (!obj) return;
  if (auto* t = obj->GetComponent<TextValueCR>()) t->NewValue(Value);
}

void MainSceneCR::TextValueAppear_Guage_Parts(float Value) {
  if (_GuageParts) TextValueAppear(Value, _GuageParts.get());
}

// --- Love and Parts changes ------------------------------------------------------------------

void MainSceneCR::LoveChange(float amount) {
  GuageAppear_Love();
  if (amount > 0) {
    TextEffect_Love_Up();
    if (_SC) _SC->LoveUp();
  } else if (amount < 0) {
    TextEffect_Love_Down();
    if (_SC) _SC->LoveDown();
  }
  DelayMethod(kChangeDelay, [this, amount] {
    if (amount != 0) {
      // A second change may find the gauge already gone; the Love is still given.
      if (_GuageLove) TextValueAppear(std::trunc(amount), _GuageLove.get());
      DataController::instance().AddToLove(amount);
      GuageUpdate_Love();
    }
    DelayMethod(kGuageLinger, [this] { GuageDisappear_Love(); });
  });
}

void MainSceneCR::PartsChange(float amount) {
  GuageAppear_Parts();
  TextEffect_Parts_Up();
  if (_SC) _SC->LoveUp();
  DelayMethod(kChangeDelay, [this, amount] {
    if (_GuageParts) TextValueAppear(std::trunc(amount), _GuageParts.get());
    DataController& dc = DataController::instance();
    dc.SetParts(dc.Parts() + amount);
    GuageUpdate_Parts();
    DelayMethod(kGuageLinger, [this] { GuageDisappear_Parts(); });
  });
}

// --- the dispatcher --------------------------------------------------------------------------

void MainSceneCR::Alert_F_Start() {
  if (_Animator) _Animator->SetTrigger("RedAlert_F");
}
void MainSceneCR::Alert_F_Stop() {
  if (_Animator) _Animator->SetTrigger("RedAlert_F_Stop");
}
void MainSceneCR::Bubble_PowerUp() {
  if (!_bubbleCreator) return;
  _bubbleCreator->IntervalBubbleCreate = 0.01f;
  _bubbleCreator->BubbleCreateRate = 100;
}
void MainSceneCR::Bubble_Normal() {
  if (!_bubbleCreator) return;
  _bubbleCreator->IntervalBubbleCreate = 0.5f;
  _bubbleCreator->BubbleCreateRate = 80;
}
void MainSceneCR::Brain_Out() {
  if (_Animator) _Animator->SetInteger(_StringAnimator_Brain, 1);
}
void MainSceneCR::Brain_In() {
  if (_Animator) _Animator->SetInteger(_StringAnimator_Brain, 0);
}

void MainSceneCR::FukidashiPageStartAndEnded(FukidashiEventType E) {
  using E_ = FukidashiEventType;
  if (E == E_::Nothing) return;
  if (QAPanel_Appear(E)) return;

  DataController& dc = DataController::instance();
  const int v = static_cast<int>(E);
  if (v >= static_cast<int>(E_::Face_Angry) && v <= static_cast<int>(E_::Face_Cry)) {
    static constexpr MonitorCR::FacePattern kFaces[] = {
        MonitorCR::FacePattern::Angry,  MonitorCR::FacePattern::Smile,  MonitorCR::FacePattern::Batten,
        MonitorCR::FacePattern::Bikkuri, MonitorCR::FacePattern::Error, MonitorCR::FacePattern::Komaru,
        MonitorCR::FacePattern::Magao,  MonitorCR::FacePattern::Tehepero, MonitorCR::FacePattern::Teleru,
        MonitorCR::FacePattern::Cry};
    SetFace(kFaces[v - static_cast<int>(E_::Face_Angry)]);
    FaceAppear();
    return;
  }

  switch (E) {
    case E_::Show_BonusAD_Love:
    case E_::Show_BonusAD_Parts:
      // No ad is ever ready until the ad controller comes; the talk menu offers none.
      dc.SetLastADTime(platform::Clock::Instance().Now());
      eng::Log::Info("No rewarded ad is available");
      break;
    case E_::OpeningEvent_Title:
      if (_Animator) _Animator->SetTrigger("Opening");
      break;
    case E_::OpeningEvent_Alert:
      SetFace(MonitorCR::FacePattern::Bikkuri);
      FaceAppear();
      if (_Animator) _Animator->SetTrigger("RedAlert");
      DelayMethod(kAlertTalkDelay, [this] {
        SetFace(MonitorCR::FacePattern::Smile);
        FaceAppear();
        Talk(TalkDataList::Get_Opening_AlertTalk());
      });
      break;
    case E_::OpeningEvent_End:
      dc.AddGameFlag(GameFlag::OpeningEvent1_End);
      dc.SaveGameInfo(true);
      if (_Animator) _Animator->SetTrigger("OpeningEnd");
      break;
    case E_::OpeningEvent2_End:
      dc.AddGameFlag(GameFlag::OpeningEvent2_End);
      dc.SaveGameInfo(true);
      if (_Animator) _Animator->SetTrigger("OpeningEnd");
      break;
    case E_::MainMenu:
      SetState(AnimatorIntKey::BackToMainMenu);
      MainMenu_Appear();
      break;
    case E_::GameFlag_ConfessSin:
      eng::Log::Info("犯罪告白フラグオン");
      dc.AddGameFlag(GameFlag::ConfessSin);
      break;
    case E_::Red_Alert:
      Flash_Red();
      if (_SC) _SC->Alert();
      break;
    case E_::Alert_F_Start: Alert_F_Start(); break;
    case E_::Alert_F_Stop: Alert_F_Stop(); break;
    case E_::Camera_Shake:
      if (_Animator) _Animator->SetTrigger("ShakeTrigger");
      if (_SC) _SC->BiriBiri();
      break;
    case E_::Bubble_PowerUp: Bubble_PowerUp(); break;
    case E_::Bubble_Normal: Bubble_Normal(); break;
    case E_::Brain_Out: Brain_Out(); break;
    case E_::Brain_In: Brain_In(); break;
    case E_::LoveAdd100: LoveChange(100); break;
    case E_::LoveAdd250: LoveChange(250); break;
    case E_::LoveAdd300: LoveChange(300); break;
    case E_::LoveAdd400: LoveChange(400); break;
    case E_::LoveAdd500: LoveChange(500); break;
    case E_::LoveAdd700: LoveChange(700); break;
    case E_::LoveAdd800: LoveChange(800); break;
    case E_::LoveSub100: LoveChange(-100); break;
    case E_::LoveAdd1000: LoveChange(1000); break;
    case E_::LoveSub1000: LoveChange(-1000); break;
    case E_::LoveSub9999: LoveChange(-9999); break;
    case E_::PartsAdd1000: PartsChange(1000); break;
    case E_::ResetGame:
      dc.SetLoops(dc.Loops() + 1);
      dc.ResetGameInfo();
      dc.SaveGameInfo(true);
      dc.SaveFixedInfo(true);
      SceneLoader::LoadScene(SceneType::MainScene);
      break;
    case E_::TaberuPredetor_OFF:
      if (_SC) _SC->Upgrade();
      dc.SetTaberu_Predetor(false);
      Upgrade_Taberu_Reflesh();
      break;
    case E_::TaberuPredetor_NOT_OFF: Upgrade_Taberu_Reflesh(); break;
    case E_::OpenADURL: OpenOtherGamesPage(); break;
    case E_::GenerateRegion_Animation_Finished: GenerateRegion_Animation_Finished(); break;
    case E_::Present_GiveFlagOn: {
      const GameFlag flag = Constants::GetGameflagByPresentType(_NowPresentType);
      dc.AddGameFlag(flag);
      eng::Log::Info(std::string("フラグ追加 = ") + std::string(ToString(flag)));
      break;
    }
    case E_::PresentDisapper: {
      PresentItem_Disappear();
      const GameFlag flag = Constants::GetGameFlag_ThrowPresent(_NowPresentType);
      dc.AddGameFlag(flag);
      eng::Log::Info(std::string("フラグ追加 = ") + std::string(ToString(flag)));
      break;
    }
    case E_::GivePresent_Finished:
      eng::Log::Info(std::string("プレゼントイベント終了 = ") + std::string(ToString(_NowPresentType)));
      dc.RemovePresent(_NowPresentType);
      _NowPresentType = PresentType::Count;
      SetState(AnimatorIntKey::Present);
      break;
    // Endings, the ending list and the suicide come with their own features;
    // their events only say that they arrived.
    case E_::EndingList_EndingStart:
    case E_::EndingList_EndingHint:
    case E_::EndingList_EndingHintEnd:
    case E_::EndingText:
    case E_::ED01_Start:
    case E_::ED02_Start:
    case E_::ED03_Start:
    case E_::ED04_Start:
    case E_::ED05_Start:
    case E_::ED06_Start:
    case E_::ED07_Start:
    case E_::ED_NextTrigger:
    case E_::ED_TrueEndStart:
    case E_::ED_SaveData:
    case E_::Suiside:
      eng::Log::Info(std::string("Event not handled yet: ") + std::string(ToString(E)));
      break;
    default: break;
  }
}

// --- upgrade helpers and the other messages of the panels --------------------------------------

void MainSceneCR::Upgrade_Taberu_Reflesh() {
  Upgrade_Disappear();
  ReservedUpgradeMenu = UpgradeType::Taberu;
  Upgrade_Appear();
}

void MainSceneCR::PanelQA_Taberu_Predetor_OFF() { Talk(TalkDataList::Get_TaberuPredetorWarning()); }

// --- giving a present ------------------------------------------------------------------

void MainSceneCR::PresentItem(PresentType PType) {
  eng::Log::Info(std::string("プレゼントイベント開始 = ") + std::string(ToString(PType)));
  _NowPresentType = PType;
  SetState(AnimatorIntKey::GivePresent);
}

void MainSceneCR::PresentItem_Appear() {
  if (_NowPresentType == PresentType::Count) return;
  eng::GameObject* obj = NewPresentItem(_NowPresentType);
  if (obj)
    if (auto* item = obj->GetComponent<PresentItemCR>()) item->AppearWithAnimation();
  if (_SC) _SC->Put();
}

void MainSceneCR::Talk_PresentItem() {
  if (_NowPresentType != PresentType::Count) Talk(TalkDataList::Get_GivePresent(_NowPresentType));
}

void MainSceneCR::PresentItem_Disappear() {
  for (auto it = _ListPresentItems.rbegin(); it != _ListPresentItems.rend(); ++it) {
    eng::GameObject* obj = it->get();
    auto* item = obj ? obj->GetComponent<PresentItemCR>() : nullptr;
    if (!item || item->GetPresentType() != _NowPresentType) continue;
    _ListPresentItems.erase(std::next(it).base());
    item->Disappear();
    return;
  }
}

void MainSceneCR::EndingListButtonPushed(EndingType endingType) {
  _NowEnding = endingType;
  eng::Log::Info("EndingListButtonPushed");
}
