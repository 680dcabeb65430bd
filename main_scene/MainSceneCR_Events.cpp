// The main scene's event script: what each page event of her talk does, her
// bubbles, the question panel, the faces, and the Love, Parts, Meat and door
// gauges with their effect texts.
#include <algorithm>
#include <cmath>

#include "ads/AdController.h"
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

// A page can carry two events, one for when it is set and one for when it ends. Both take the same
// route through the event table, so a handler cannot tell which of the two moments called it.
void MainSceneCR::FukidashiPageEnded(const Page& page) { FukidashiPageStartAndEnded(page.AfterEType); }

void MainSceneCR::FukidashiTextUpdate() {
  if (_SC) _SC->Talk();
}

void MainSceneCR::FukidashiDissapeared() {
  // The computer's square bubble reports its closing here too; only her own
  // bubble's closing (it has just cleared its text) lets the menu work again.
  if (!_Fukidashi) return;
  auto* f = _Fukidashi->GetComponent<FukidashiCR>();
  // If a new talk has replaced the old one, a late closing message from the old bubble finds the
  // new bubble here. That one still has text, so it is kept. A bubble without the component is
  // dropped as well.
  if (!f || f->CurrentText().empty()) _Fukidashi.reset();
}

// --- talk -------------------------------------------------------------------------------

void MainSceneCR::Talk(std::optional<PageList> ListPages) { NewBubble(std::move(ListPages), nullptr); }

// Passing a colour is what makes a bubble grey and tailless; Talk passes null and keeps the
// prefab's look.
void MainSceneCR::Talk_Gray(std::optional<PageList> ListPages) { NewBubble(std::move(ListPages), &kGrayBubble); }

// A new talk always replaces the talk on screen.
void MainSceneCR::NewBubble(std::optional<PageList> ListPages, const eng::Color* tint) {
  if (_Fukidashi) {
    if (auto* old = _Fukidashi->GetComponent<FukidashiCR>()) old->Hide();
    // Forgotten before the new bubble is made, so a failed Instantiate leaves no talk rather than
    // a reference to the bubble that is hiding.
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
    // The receiver goes in before the pages, so that an event on the very first page already has
    // somewhere to go.
    f->_FukidashiEventReceiver = gameObject();
    f->SetPageList(std::move(ListPages));
  }
}

// Unlike Talk, this does not store the bubble in _Fukidashi. The computer can speak while her talk
// stays up, and a second computer bubble does not close the first. Its page events still arrive at
// this scene and run through the same table.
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
  // Opens the question that belongs to the event. Returns false, with nothing left on screen, if
  // the panel cannot be made or UpdatePanelQA does not accept the event.
  eng::GameObject* obj = _PrefabPanelQA.Instantiate(CanvasObject());
  if (!obj) return false;
  auto* panel = obj->GetComponent<PanelQACR>();
  if (panel && EType == FukidashiEventType::Talk_PanelQA_Open) {
    // Filled in before UpdatePanelQA, so the panel knows whether the Love ad can be offered while
    // it is being set up. For other questions the field keeps its default.
    panel->LoveAdReady = AdController::instance()->IsReady(ADType::Reward_Love);
  }
  if (!panel || !panel->UpdatePanelQA(EType)) {
    eng::GameObject::Destroy(obj);
    // Destroyed at the end of the frame: out of sight and out of reach until then.
    obj->SetActive(false);
    return false;
  }
  // Connected after the event has been accepted; a rejected panel is destroyed without ever having
  // a receiver.
  panel->_EventReceiver = gameObject();
  panel->_SC = _SC;
  return true;
}

// Turns an answer into her next talk, looked up by question and answer number. The pages of that
// talk can carry further events, which is how a question leads on to gifts, endings or another
// question. GameOver is the exception: its answers reload the scene, so no talk follows.
void MainSceneCR::QAPanelDisappeared(FukidashiEventType EType, int No) {
  if (EType == FukidashiEventType::GameOver) {
    GameOverAnswered(No);
    return;
  }
  Talk(TalkDataList::Get_PanelQA_Result(EType, No));
}

// --- faces ------------------------------------------------------------------------------

void MainSceneCR::SetFace(MonitorCR::FacePattern FPattern) {
  // Chooses the expression and wakes the monitor if it is off, together with its items. Showing
  // the face is a separate step, FaceAppear; ShowFace does both in that order.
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
  // A gauge already on screen is kept, so changes that follow closely share one gauge instead of
  // stacking several. The Parts and Meat gauges work the same way.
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
// Does nothing when the gauge is gone. That loses no data, since the amount lives in
// DataController and the gauge merely displays it.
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
    // The door gauge is replaced rather than kept, so it comes back with the current door life
    // each time. The limit is cut to a whole number for the maximum.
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

// GuageDisappear acts on DoorRepair alone, so the loop removes the door gauge and the last line
// the Parts gauge. The Love and Meat gauges are untouched and need their own calls.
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
  // Without a parent the number is placed on the canvas itself; with one it becomes a child of
  // that object, such as the gauge whose value changed.
  eng::GameObject* obj = _PrefabTextValue.Instantiate(Parent ? Parent : CanvasObject());
  if (!obj) return;
  if (auto* t = obj->GetComponent<TextValueCR>()) t->NewValue(Value);
}

void MainSceneCR::TextValueAppear_Guage_Parts(float Value) {
  if (_GuageParts) TextValueAppear(Value, _GuageParts.get());
}

// --- Love and Parts changes ------------------------------------------------------------------

void MainSceneCR::LoveChange(float amount) {
  // The gauge appears first, while DataController still holds the old amount, so the player sees
  // the value before the change. LoveChange(-100) then shows the down text and sound at once,
  // takes the 100 away after 0.8 and hides the gauge 2.0 later, 2.8 after the event. An amount of
  // 0 shows the gauge and hides it again without text, sound or change.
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
      // The gauge takes the stored total back from DataController instead of adding the amount
      // itself, so the two cannot drift apart.
      GuageUpdate_Love();
    }
    DelayMethod(kGuageLinger, [this] { GuageDisappear_Love(); });
  });
}

// Follows the same timing as LoveChange but has no branch for the sign: the up text and the rising
// sound play whatever the amount. It is written for gains, as in its one row in the event table,
// which passes 1000. The sound is the one used for Love.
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
  // The interval is 50 times shorter than the 0.5 that Bubble_Normal sets. The stronger flow lasts
  // until Bubble_Normal is called, as nothing here ends it by itself.
  _bubbleCreator->IntervalBubbleCreate = 0.01f;
  _bubbleCreator->BubbleCreateRate = 100;
}
void MainSceneCR::Bubble_Normal() {
  if (!_bubbleCreator) return;
  _bubbleCreator->IntervalBubbleCreate = 0.5f;
  _bubbleCreator->BubbleCreateRate = 80;
}
void MainSceneCR::Brain_Out() {
  // An integer keeps its value, unlike a trigger, so the brain stays out until Brain_In sets 0
  // again. Calling it twice does no harm, and EndingStart relies on that by calling it without
  // checking.
  if (_Animator) _Animator->SetInteger(_StringAnimator_Brain, 1);
}
void MainSceneCR::Brain_In() {
  if (_Animator) _Animator->SetInteger(_StringAnimator_Brain, 0);
}

// The rows must stand in the order of the FukidashiEventType enum, because the dispatcher finds
// them by binary search. A row out of place can make its own event, or others, be dropped without
// a message. A new event goes in at the position its member has in the enum.
const std::vector<MainSceneCR::EventRow>& MainSceneCR::EventTable() {
  using E = FukidashiEventType;
  using S = MainSceneCR;
  // Question opens the panel that belongs to the event, Handler runs the function in the row, and
  // NotYet writes a log line. The first and last carry a null handler, which is never called
  // because the dispatcher looks at the answer first.
  constexpr EventAnswer Q = EventAnswer::Question, N = EventAnswer::NotYet, H = EventAnswer::Handler;
  static const std::vector<EventRow> table = {
      {E::Show_BonusAD_Love, H, [](S& s) { s.ShowBonusAD(ADType::Reward_Love); }},
      {E::OpeningEvent_Title, H, [](S& s) { s.Trigger("Opening"); }},
      {E::OpeningEvent_FirstQA, Q, nullptr},
      {E::OpeningEvent_Quastion_01, Q, nullptr},
      {E::OpeningEvent_Alert, H,
       [](S& s) {
         s.SetFace(MonitorCR::FacePattern::Bikkuri);
         s.FaceAppear();
         s.Trigger("RedAlert");
         // The reference captured here is to the scene itself, not to the handler's parameter, so
         // it still holds after the handler has returned. The alarm has this time to itself before
         // her face changes back and she speaks.
         s.DelayMethod(kAlertTalkDelay, [&s] {
           s.SetFace(MonitorCR::FacePattern::Smile);
           s.FaceAppear();
           s.Talk(TalkDataList::Get_Opening_AlertTalk());
         });
       }},
      {E::OpeningEvent_End, H, [](S& s) { s.OpeningEnded(GameFlag::OpeningEvent1_End); }},
      {E::OpeningEvent2_Start, Q, nullptr},
      {E::OpeningEvent2_End, H, [](S& s) { s.OpeningEnded(GameFlag::OpeningEvent2_End); }},
      {E::OpeningEvent_PanelQA1, Q, nullptr},
      // The collect scene's tutorial turns its pages on it; the main scene has none.
      {E::Tutrial_NextPage, H, [](S&) {}},
      {E::GenerateRegion_QA_Leg, Q, nullptr},
      {E::GenerateRegion_QA_MURDER_01, Q, nullptr},
      {E::GenerateRegion_QA_MURDER_02, Q, nullptr},
      {E::GenerateRegion_QA_MURDER_02_01, Q, nullptr},
      {E::GenerateRegion_QA_MURDER_02_02, Q, nullptr},
      {E::GenerateRegion_QA_MURDER_02_03, Q, nullptr},
      {E::GenerateRegion_Animation_Finished, H, [](S& s) { s.GenerateRegion_Animation_Finished(); }},
      {E::MainMenu, H,
       [](S& s) {
         // Sets the animator back to the menu state before the menu itself is brought up.
         s.SetState(AnimatorIntKey::BackToMainMenu);
         s.MainMenu_Appear();
       }},
      {E::Present_QA_Flower, Q, nullptr},
      {E::Present_QA_Ring, Q, nullptr},
      {E::Present_QA_Aroma, Q, nullptr},
      {E::Present_QA_MugCup, Q, nullptr},
      {E::Present_QA_RecordPlayer, Q, nullptr},
      {E::Present_QA_NoutoreBook, Q, nullptr},
      {E::Present_QA_Picture, Q, nullptr},
      {E::Present_QA_BrandBag, Q, nullptr},
      {E::Present_QA_Dress, Q, nullptr},
      {E::Present_QA_Wine, Q, nullptr},
      {E::Present_QA_Clock, Q, nullptr},
      {E::Present_QA_Perfume, Q, nullptr},
      {E::Present_QA_Shoes, Q, nullptr},
      {E::Present_QA_Pendant, Q, nullptr},
      {E::EndingList_QA_LockedHint, Q, nullptr},
      {E::EndingList_QA_HintOrStartEnding, Q, nullptr},
      // Endings, the ending list and the suicide come with their own features.
      {E::EndingList_EndingStart, H, [](S& s) { s.EndingEvent(E::EndingList_EndingStart); }},
      {E::EndingList_EndingHint, N, nullptr},
      {E::EndingList_EndingHintEnd, N, nullptr},
      {E::QA_ED02, Q, nullptr},
      {E::QA_ED03, Q, nullptr},
      {E::QA_Disposal, Q, nullptr},
      {E::QA_Disposal2, Q, nullptr},
      {E::GameFlag_ConfessSin, H,
       [](S&) {
         eng::Log::Info("犯罪告白フラグオン");
         DataController::instance().AddGameFlag(GameFlag::ConfessSin);
       }},
      {E::Red_Alert, H,
       [](S& s) {
         s.Flash_Red();
         if (s._SC) s._SC->Alert();
       }},
      {E::Alert_F_Start, H, [](S& s) { s.Alert_F_Start(); }},
      {E::Alert_F_Stop, H, [](S& s) { s.Alert_F_Stop(); }},
      {E::Camera_Shake, H,
       [](S& s) {
         // Does the same as the Camera_Shake method, which serves the animation cues; a change to
         // one has to be made in the other to keep both shakes alike.
         s.Trigger("ShakeTrigger");
         if (s._SC) s._SC->BiriBiri();
       }},
      {E::EndingText, H, [](S& s) { s.EndingEvent(E::EndingText); }},
      {E::Bubble_PowerUp, H, [](S& s) { s.Bubble_PowerUp(); }},
      {E::Bubble_Normal, H, [](S& s) { s.Bubble_Normal(); }},
      {E::Brain_Out, H, [](S& s) { s.Brain_Out(); }},
      {E::Brain_In, H, [](S& s) { s.Brain_In(); }},
      {E::PresentDisapper, H,
       [](S& s) {
         // Both calls depend on _NowPresentType, so this event has to come before
         // GivePresent_Finished, which clears it.
         s.PresentItem_Disappear();
         s.AddPresentFlag(Constants::GetGameFlag_ThrowPresent(s._NowPresentType));
       }},
      {E::Present_GiveFlagOn, H, [](S& s) { s.AddPresentFlag(Constants::GetGameflagByPresentType(s._NowPresentType)); }},
      {E::GivePresent_Finished, H,
       [](S& s) {
         eng::Log::Info(std::string("プレゼントイベント終了 = ") + std::string(ToString(s._NowPresentType)));
         DataController::instance().RemovePresent(s._NowPresentType);
         // Count stands for no present being given. It is set after the log and RemovePresent,
         // which still need the real type, and from here on PresentItem_Appear and
         // Talk_PresentItem return without doing anything.
         s._NowPresentType = PresentType::Count;
         s.SetState(AnimatorIntKey::Present);
       }},
      {E::LoveAdd100, H, [](S& s) { s.LoveChange(100); }},
      {E::LoveAdd250, H, [](S& s) { s.LoveChange(250); }},
      {E::LoveAdd300, H, [](S& s) { s.LoveChange(300); }},
      {E::LoveAdd400, H, [](S& s) { s.LoveChange(400); }},
      {E::LoveAdd500, H, [](S& s) { s.LoveChange(500); }},
      {E::LoveAdd700, H, [](S& s) { s.LoveChange(700); }},
      {E::LoveAdd800, H, [](S& s) { s.LoveChange(800); }},
      {E::LoveSub100, H, [](S& s) { s.LoveChange(-100); }},
      {E::LoveAdd1000, H, [](S& s) { s.LoveChange(1000); }},
      {E::LoveSub1000, H, [](S& s) { s.LoveChange(-1000); }},
      {E::LoveSub9999, H, [](S& s) { s.LoveChange(-9999); }},
      {E::PartsAdd1000, H, [](S& s) { s.PartsChange(1000); }},
      {E::Face_Angry, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Angry); }},
      {E::Face_Smile, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Smile); }},
      {E::Face_Batten, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Batten); }},
      {E::Face_Bikkuri, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Bikkuri); }},
      {E::Face_Error, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Error); }},
      {E::Face_Komaru, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Komaru); }},
      {E::Face_Magao, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Magao); }},
      {E::Face_Tehepero, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Tehepero); }},
      {E::Face_Teleru, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Teleru); }},
      {E::Face_Cry, H, [](S& s) { s.ShowFace(MonitorCR::FacePattern::Cry); }},
      {E::ED01_Start, H, [](S& s) { s.EndingEvent(E::ED01_Start); }},
      {E::ED02_Start, H, [](S& s) { s.EndingEvent(E::ED02_Start); }},
      {E::ED03_Start, H, [](S& s) { s.EndingEvent(E::ED03_Start); }},
      {E::ED04_Start, H, [](S& s) { s.EndingEvent(E::ED04_Start); }},
      {E::ED05_Start, H, [](S& s) { s.EndingEvent(E::ED05_Start); }},
      {E::ED06_Start, H, [](S& s) { s.EndingEvent(E::ED06_Start); }},
      {E::ED07_Start, H, [](S& s) { s.EndingEvent(E::ED07_Start); }},
      {E::ED_NextTrigger, H, [](S& s) { s.EndingEvent(E::ED_NextTrigger); }},
      {E::ED_TrueEndStart, H, [](S& s) { s.EndingEvent(E::ED_TrueEndStart); }},
      {E::ED_SaveData, H, [](S& s) { s.EndingEvent(E::ED_SaveData); }},
      {E::Suiside, H, [](S& s) { s.EndingEvent(E::Suiside); }},
      {E::GameOver, Q, nullptr},
      // A page without an event.
      {E::Nothing, H, [](S&) {}},
      {E::Talk_PanelQA_Open, Q, nullptr},
      {E::CommentScene_Finished, N, nullptr},
      {E::QA_Dokogasuki, Q, nullptr},
      {E::QA_HowAboutToday, Q, nullptr},
      {E::QA_Reset_1, Q, nullptr},
      {E::QA_Reset_2, Q, nullptr},
      {E::ResetGame, H,
       [](S&) {
         DataController& dc = DataController::instance();
         // Takes the same steps as answer 1 of the game-over question. Both saves come before the
         // scene is loaded, so the fresh scene starts from the reset data.
         dc.SetLoops(dc.Loops() + 1);
         dc.ResetGameInfo();
         dc.SaveGameInfo(true);
         dc.SaveFixedInfo(true);
         SceneLoader::LoadScene(SceneType::MainScene);
       }},
      {E::QA_TaberuPredetor_OFF, Q, nullptr},
      {E::TaberuPredetor_OFF, H,
       [](S& s) {
         if (s._SC) s._SC->Upgrade();
         // Switched off before the menu is rebuilt, so the new menu is made with the changed
         // setting. When the player declines, the rebuild alone runs.
         DataController::instance().SetTaberu_Predetor(false);
         s.Upgrade_Taberu_Reflesh();
       }},
      {E::TaberuPredetor_NOT_OFF, H, [](S& s) { s.Upgrade_Taberu_Reflesh(); }},
      {E::QA_OpenADURL, Q, nullptr},
      {E::OpenADURL, H, [](S& s) { s.OpenOtherGamesPage(); }},
      {E::Show_BonusAD_Parts, H, [](S& s) { s.ShowBonusAD(ADType::Reward_Parts); }},
  };
  return table;
}

void MainSceneCR::FukidashiPageStartAndEnded(FukidashiEventType E) {
  const auto& table = EventTable();
  // Finds the first row that is not below E. For a value without a row that is the next larger one
  // or the end of the table, hence the test for equality afterwards.
  auto row = std::lower_bound(table.begin(), table.end(), E,
                              [](const EventRow& r, FukidashiEventType e) { return r.event < e; });
  if (row == table.end() || row->event != E) {
    // Every member has its row (a test checks); a value that is no member
    // (talk data from a newer build) is dropped.
    return;
  }
  switch (row->answer) {
    // The result is ignored: if no panel can be opened for the event, nothing appears and no
    // answer will follow.
    case EventAnswer::Question: QAPanel_Appear(E); break;
    case EventAnswer::Handler: row->handler(*this); break;
    case EventAnswer::NotYet: eng::Log::Info(std::string("Event not handled yet: ") + std::string(ToString(E))); break;
  }
}

void MainSceneCR::Trigger(const char* name) {
  if (_Animator) _Animator->SetTrigger(name);
}

void MainSceneCR::ShowFace(MonitorCR::FacePattern f) {
  // SetFace has to come first, since it may have to switch the monitor on before a face can appear
  // on it.
  SetFace(f);
  FaceAppear();
}

void MainSceneCR::OpeningEnded(GameFlag flag) {
  DataController& dc = DataController::instance();
  dc.AddGameFlag(flag);
  // Saved right away, so a finished part of the opening counts as done even if the game is closed
  // straight afterwards.
  dc.SaveGameInfo(true);
  Trigger("OpeningEnd");
}

void MainSceneCR::ShowBonusAD(ADType type) {
  // The time is noted when the ad is requested, before its outcome is known, so an ad that is
  // broken off counts as well.
  DataController::instance().SetLastADTime(platform::Clock::Instance().Now());
  AdController::instance()->ShowAD(type);
}

void MainSceneCR::AddPresentFlag(GameFlag flag) {
  // Sets the flag without saving, unlike OpeningEnded; it reaches storage with a later save.
  DataController::instance().AddGameFlag(flag);
  eng::Log::Info(std::string("フラグ追加 = ") + std::string(ToString(flag)));
}

// --- upgrade helpers and the other messages of the panels --------------------------------------

void MainSceneCR::Upgrade_Taberu_Reflesh() {
  // The menu is taken down and built again instead of being updated in place. The reservation is
  // written between the two steps, so that it is there when Upgrade_Appear runs.
  Upgrade_Disappear();
  ReservedUpgradeMenu = UpgradeType::Taberu;
  Upgrade_Appear();
}

void MainSceneCR::PanelQA_Taberu_Predetor_OFF() { Talk(TalkDataList::Get_TaberuPredetorWarning()); }

// --- giving a present ------------------------------------------------------------------

void MainSceneCR::PresentItem(PresentType PType) {
  eng::Log::Info(std::string("プレゼントイベント開始 = ") + std::string(ToString(PType)));
  // Stored before the state changes, because the steps of the giving sequence, from
  // PresentItem_Appear to GivePresent_Finished, take the present from this field and not from a
  // parameter.
  _NowPresentType = PType;
  SetState(AnimatorIntKey::GivePresent);
}

void MainSceneCR::PresentItem_Appear() {
  if (_NowPresentType == PresentType::Count) return;
  eng::GameObject* obj = NewPresentItem(_NowPresentType);
  if (obj)
    if (auto* item = obj->GetComponent<PresentItemCR>()) item->AppearWithAnimation();
  // The sound does not depend on the item: it plays even if no object could be made.
  if (_SC) _SC->Put();
}

void MainSceneCR::Talk_PresentItem() {
  if (_NowPresentType != PresentType::Count) Talk(TalkDataList::Get_GivePresent(_NowPresentType));
}

void MainSceneCR::PresentItem_Disappear() {
  // Searches from the back, so with two items of the same type the one added last is removed.
  // Entries whose object is gone, or that lack the component, are passed over. If nothing matches,
  // the list stays as it is.
  for (auto it = _ListPresentItems.rbegin(); it != _ListPresentItems.rend(); ++it) {
    eng::GameObject* obj = it->get();
    auto* item = obj ? obj->GetComponent<PresentItemCR>() : nullptr;
    if (!item || item->GetPresentType() != _NowPresentType) continue;
    // The base of a reverse iterator lies one place behind its element, so it has to be moved on
    // by one first. With three items and a match on the last, it.base() is the end of the list,
    // while std::next(it).base() is index 2, the item itself. Erasing invalidates the iterator, so
    // the method must return without continuing the loop.
    _ListPresentItems.erase(std::next(it).base());
    // The list entry is a mere reference, so the item still exists after the erase and can play
    // its own exit.
    item->Disappear();
    return;
  }
}

void MainSceneCR::EndingListButtonPushed(EndingType endingType) {
  // Remembers the choice and starts nothing. The replay begins with the EndingList_EndingStart
  // event, and EndingStart then reads this field.
  _NowEnding = endingType;
  eng::Log::Info("EndingListButtonPushed");
}
