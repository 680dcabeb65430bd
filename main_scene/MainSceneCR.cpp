/*
 * Runs the home screen by passing control between the player's taps, the scene animation and the
 * objects on the canvas. Start picks an opening, a talk or the menu; a menu tap records the mode
 * in _NowMode and writes the animation's integer parameter. The sequence played for that value
 * calls back by cue name through the table below, and those cues create or remove panels, buttons
 * and titles. Created objects are remembered in one slot per kind, which other methods test or
 * empty. _MenuLeaving and the speech bubble's slot decide whether the next tap counts.
 */
#include "main_scene/MainSceneCR.h"

#include <SDL.h>

#include <string_view>

#include "ads/AdController.h"
#include "data/Constants.h"
#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/PanelQACR.h"
#include "dialogue/TalkDataList.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "main_scene/BubbleCreator.h"
#include "main_scene/ModeTitleCR.h"
#include "main_scene/PresentCR.h"
#include "main_scene/PresentItemCR.h"
#include "main_scene/UpgradeCR.h"
#include "main_scene/ScrollView_MainSceneCR.h"
#include "platform/PreferenceStore.h"
#include "platform/UrlOpener.h"
#include "services/AppUtil.h"
#include "services/FlashCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

const eng::CueTable<MainSceneCR>& MainSceneCR::Cues() {
  // Built once, on the first call, and shared by every instance. The strings are the names the
  // animation data calls, so renaming one here without changing the data breaks that cue. The last
  // argument links the table of the ending cues as parent of this one.
  static const eng::CueTable<MainSceneCR> table({
      {"MainMenu_Appear", &MainSceneCR::MainMenu_Appear},
      {"MainMenu_Disappear", &MainSceneCR::MainMenu_Disappear},
      {"ButtonBack_Appear", &MainSceneCR::ButtonBack_Appear},
      {"ButtonBack_Disappear", &MainSceneCR::ButtonBack_Disappear},
      {"ModeTitle_Appear", &MainSceneCR::ModeTitle_Appear},
      {"ModeTitle_Disappear", &MainSceneCR::ModeTitle_Disappear},
      {"Upgrade_Appear", &MainSceneCR::Upgrade_Appear},
      {"Upgrade_Disappear", &MainSceneCR::Upgrade_Disappear},
      {"Present_Appear", &MainSceneCR::Present_Appear},
      {"Present_Disappear", &MainSceneCR::Present_Disappear},
      {"PresentItem_Appear", &MainSceneCR::PresentItem_Appear},
      {"Talk_PresentItem", &MainSceneCR::Talk_PresentItem},
      {"Status_Appear", &MainSceneCR::Status_Appear},
      {"Status_Disappear", &MainSceneCR::Status_Disappear},
      {"CharactorList_Appear", &MainSceneCR::CharactorList_Appear},
      {"CharactorList_Disappear", &MainSceneCR::CharactorList_Disappear},
      {"EndingList_Appear", &MainSceneCR::EndingList_Appear},
      {"EndingList_Disappear", &MainSceneCR::EndingList_Disappear},
      {"RegeneratePanelAppear", &MainSceneCR::RegeneratePanelAppear},
      {"RegeneratePanelDisappear", &MainSceneCR::RegeneratePanelDisappear},
      {"FadeOut_Appear", &MainSceneCR::FadeOut_Appear},
      {"FadeOut_Disappear", &MainSceneCR::FadeOut_Disappear},
      {"OpeningTitle_Appear", &MainSceneCR::OpeningTitle_Appear},
      {"Monitor_Appear", &MainSceneCR::Monitor_Appear},
      {"Monitor_Disappear", &MainSceneCR::Monitor_Disappear},
      {"OpeningTalk2_Start", &MainSceneCR::OpeningTalk2_Start},
      {"Flash_White", &MainSceneCR::Flash_White},
      {"Flash_BlackOut", &MainSceneCR::Flash_BlackOut},
      {"Flash_White_Slowly", &MainSceneCR::Flash_White_Slowly},
      {"Flash_Red", &MainSceneCR::Flash_Red},
      {"SE_Opening", &MainSceneCR::SE_Opening},
      {"SE_Thunder", &MainSceneCR::SE_Thunder},
      {"SE_Alert", &MainSceneCR::SE_Alert},
      {"SE_BukuBuku", &MainSceneCR::SE_BukuBuku},
      {"TransitionToCollectScene", &MainSceneCR::TransitionToCollectScene},
      {"Talk_PanelQA_Appear", &MainSceneCR::Talk_PanelQA_Appear},
      {"SetFace_Smile", &MainSceneCR::SetFace_Smile},
      {"SetFace_Teleru", &MainSceneCR::SetFace_Teleru},
      {"FaceAppear", &MainSceneCR::FaceAppear},
      {"GuagesDisappear_All", &MainSceneCR::GuagesDisappear_All},
      {"Alert_F_Start", &MainSceneCR::Alert_F_Start},
      {"Alert_F_Stop", &MainSceneCR::Alert_F_Stop},
      {"Bubble_PowerUp", &MainSceneCR::Bubble_PowerUp},
      {"Bubble_Normal", &MainSceneCR::Bubble_Normal},
      {"Brain_Out", &MainSceneCR::Brain_Out},
      {"Brain_In", &MainSceneCR::Brain_In},
      {"ConnectorAppear", &MainSceneCR::ConnectorAppear},
      {"ConnectorDisappear", &MainSceneCR::ConnectorDisappear},
      {"SE_Connector", &MainSceneCR::SE_Connector},
      {"Fukidashi_Disappear", &MainSceneCR::Fukidashi_Disappear},
      {"GuageAppear_Parts", &MainSceneCR::GuageAppear_Parts},
      {"GuageAppear_Meat", &MainSceneCR::GuageAppear_Meat},
      {"GuageDisappear_Parts", &MainSceneCR::GuageDisappear_Parts},
      {"GuageDisappear_Meat", &MainSceneCR::GuageDisappear_Meat},
      {"GenerateRegionAnimatoion_Finshed", &MainSceneCR::GenerateRegionAnimatoion_Finshed},
      {"Talk_Computer_1", &MainSceneCR::Talk_Computer_1},
      {"Talk_Computer_2", &MainSceneCR::Talk_Computer_2},
      {"SE_Generate", &MainSceneCR::SE_Generate},
      {"She_Show", &MainSceneCR::She_Show},
      {"She_Show_TimeLag", &MainSceneCR::She_Show_TimeLag},
      {"She_Hide", &MainSceneCR::She_Hide},
      {"She_Assemble", &MainSceneCR::She_Assemble},
      {"EyeFlash", &MainSceneCR::EyeFlash},
  }, &EndingCues());
  return table;
}

// ModeTitle_Appear looks titles up with operator[], so a mode left out here would show an empty
// title and no error would be raised.
MainSceneCR::MainSceneCR()
    : _DicModeTitle{{MainSceneMode::MainMenu, "メインメニュー"},  {MainSceneMode::Talk, "おはなし"},
                    {MainSceneMode::Regenerate, "からだをさいせい"}, {MainSceneMode::Upgrade, "アップグレード"},
                    {MainSceneMode::Present, "プレゼント"},        {MainSceneMode::CharactorList, "キャラクターずかん"},
                    {MainSceneMode::Status, "ステータス"},         {MainSceneMode::EndingList, "エンディング一覧"}} {}

void MainSceneCR::Awake() {
  eng::Time::SetTargetFrameRate(60);
  // An Animator already assigned by the scene builder is kept; the lookup on this object is the
  // fallback.
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

// Parent for nearly everything created here. With no canvas assigned, new objects hang under the
// controller's own object.
eng::GameObject* MainSceneCR::CanvasObject() const { return _Canvas ? _Canvas.get() : gameObject(); }

// The enum's numeric value is what the animation's transitions compare with, so the values of
// AnimatorIntKey must stay in step with the animation data.
void MainSceneCR::SetState(AnimatorIntKey key) {
  if (_Animator) _Animator->SetInteger(_StringAnimator, static_cast<int>(key));
}

// Returns 0 when there is no Animator, which a caller cannot tell from a real state of 0.
int MainSceneCR::State() const { return _Animator ? _Animator->GetInteger(_StringAnimator) : 0; }

// Tests the slot, not what is on screen. Code that sends a bubble away and empties the slot ends
// this at once, even if the bubble is still animating out.
bool MainSceneCR::BubbleUp() const { return static_cast<bool>(_Fukidashi); }

bool MainSceneCR::MenuTakesTaps() const {
  // One mode change at a time: once an entry has sent the menu away, nothing
  // more is taken until the menu is back.
  return _MainMenu && _MainMenu->IsShowing() && !_MenuLeaving;
}

void MainSceneCR::PlayButton() {
  if (_SC) _SC->Button();
}

// --- scene start --------------------------------------------------------------

void MainSceneCR::Start() {
  // Ads are prepared in the background (after the consent check); their results come here.
  AdController* ads = AdController::instance();
  // The receiver is set before the setup starts, so that a result cannot arrive while there is
  // nobody to take it.
  ads->EventReceiver = gameObject();
  ads->SetupAttAndAdAsync(this);
  DataController& dc = DataController::instance();

  // Leaving during the collect tutorial means starting over: the flag of the first opening is
  // dropped, so the test below plays that opening again. ListGameFlag gives a reference to the
  // live list, and std::erase removes every copy of the flag from it.
  if (!dc.IsFlagIsOn(GameFlag::Tutrial_CollectScene_End) && dc.IsFlagIsOn(GameFlag::OpeningEvent1_End)) {
    auto& flags = dc.ListGameFlag();
    std::erase(flags, GameFlag::OpeningEvent1_End);
  }

  // The first opening only fades the screen and shows the prompt here. Its talk is started by
  // Update after a tap, which _WaitForOpening allows. The return leaves the game-over and collect
  // marks unread.
  if (!dc.IsFlagIsOn(GameFlag::OpeningEvent1_End)) {
    SetState(AnimatorIntKey::Tutrial);
    FadeOut_Appear();
    _TextTapToStart = _PrefabTextTapToStart.Instantiate(CanvasObject());
    _WaitForOpening = true;
    return;
  }

  if (!dc.IsFlagIsOn(GameFlag::OpeningEvent2_End)) {
    Monitor_Appear();
    // The monitor gets 0.8 seconds on screen before the animation state changes and the
    // welcome-back talk begins.
    DelayMethod(0.8f, [this] {
      SetState(AnimatorIntKey::Tutrial);
      Talk(TalkDataList::Get_Opening2_WelcomeBack());
    });
    return;
  }

  // Runs after both opening branches have returned, so the room gets its presents back only in a
  // normal start.
  PutBackPresents();

  // Both marks are read first and then cleared, so each affects a single scene start. If both are
  // set, game over wins and the collect greeting is not given later.
  const bool gameOvered = dc.GameOvered();
  const bool fromCollect = dc.FromCollectScene();
  dc.SetGameOvered(false);
  dc.SetFromCollectScene(false);

  if (gameOvered) {
    dc.SetGameOveredCount(dc.GameOveredCount() + 1);
    // The door is given life again before the talk about it starts.
    dc.SetDoorLife(2000);
    Talk(TalkDataList::Get_DoorBrokenTalk());
  } else if (fromCollect) {
    Talk(TalkDataList::GetRandomTalk_BackFromCollectScene());
  } else {
    // MainMenu_Appear is called directly as well as setting the state, so the menu shows and takes
    // taps without waiting for a cue.
    SetState(AnimatorIntKey::BackToMainMenu);
    MainMenu_Appear();
  }
}

// --- frame loop ---------------------------------------------------------------------

void MainSceneCR::Update() {
  // Tank sounds.
  BGM_TimeCounter += eng::Time::deltaTime();
  // The first sound comes after the 3 seconds set in the header; each later gap is drawn anew
  // between 1 and 4 seconds. A draw of 0 plays the drop and any other value the short bubble.
  if (BGM_TimeCounter >= BGM_Interval) {
    BGM_TimeCounter = 0;
    BGM_Interval = eng::Random::Range(1.0f, 4.0f);
    const int draw = eng::Random::Range(0, 10);
    if (_SC) {
      if (draw == 0) _SC->WatarDrop();
      else _SC->Bubble_Short();
    }
  }

  // Read once and used by both tap checks below. The first one returns, so a tap that leaves the
  // scene cannot also start the opening talk.
  const bool pointerDown = eng::Input::GetMouseButtonDown(0);

  // End of an ending: the next tap leaves the scene.
  if (_Waiting_EndGame && pointerDown) {
    DataController& dc = DataController::instance();
    // A replay started from the ending list returns to this scene and clears its mark. A real
    // ending first stores its type, so that it is already set when the comment scene loads.
    if (dc.FromEndingList()) {
      dc.SetFromEndingList(false);
      SceneLoader::LoadScene(SceneType::MainScene);
    } else {
      dc.SetNowEndingType(_NowEnding);
      SceneLoader::LoadScene(SceneType::CommentScene);
    }
    return;
  }

  // Tap to start.
  if (_WaitForOpening && pointerDown) {
    // Cleared before the delayed talk is queued; otherwise further taps during that second would
    // each queue another talk.
    _WaitForOpening = false;
    if (_SC) _SC->ButtonLong();
    if (_TextTapToStart) eng::GameObject::Destroy(_TextTapToStart.get());
    _TextTapToStart.reset();
    DelayMethod(1.0f, [this] { Talk(TalkDataList::Get_Opening_Talk1()); });
  }

  // Holding the screen plays the scene's sequences faster, until each has played once.
  switch (AppUtil::GetTouch()) {
    // Only Began starts a hold. Other phases of a finger still on the screen fall to default and
    // keep the previous value, so the hold lasts until the touch ends, is cancelled or is gone.
    case TouchInfo::Ended:
    case TouchInfo::Canceled:
    case TouchInfo::None: _NowTouching = false; break;
    case TouchInfo::Began: _NowTouching = true; break;
    default: break;
  }
  if (_Animator) {
    if (_NowTouching && !_DisableForwardAnimation) {
      // With HighSpeed at 10, a 5 second sequence held from its start takes half a second. The
      // normalized time of layer 0 reaches 1 when the state has played through once.
      if (_Animator->normalizedTime(0) < 1.0f) _Animator->speed = HighSpeed;
    } else {
      // Written every frame without a hold, so a speed set on this Animator elsewhere does not
      // last. _DisableForwardAnimation leads here too, even while the screen is held.
      _Animator->speed = 1;
    }
  }
  Inject();
}

void MainSceneCR::OnApplicationPause(bool paused) {
  if (paused) {
    eng::Log::Info("applicationWillResignActive or onPause");
    // Going to the background in the regeneration mode writes nothing, so the previous save stays
    // as it was. In other modes both records are saved, because the system may end a paused app
    // without further notice.
    if (_NowMode != MainSceneMode::Regenerate) {
      DataController& dc = DataController::instance();
      dc.SaveGameInfo(true);
      dc.SaveFixedInfo(true);
    }
  } else {
    eng::Log::Info("applicationDidBecomeActive or onResume");
  }
}

// --- main menu --------------------------------------------------------------------

void MainSceneCR::MainMenu_Appear() {
  // This is what lets the entries take taps again after one of them has sent the menu away. A path
  // that sets _MenuLeaving must therefore come back through here.
  _MenuLeaving = false;
  if (_MainMenu) _MainMenu->Show();
  // The cue may come while the button is still there; the test keeps a second one from being
  // stacked on it.
  if (!_ButtonHideMainMenu) {
    eng::GameObject* parent = _HideMenuButtonSlot ? _HideMenuButtonSlot.get() : CanvasObject();
    _ButtonHideMainMenu = _PrefabButtonHideMainMenu.Instantiate(parent);
    if (_ButtonHideMainMenu) {
      if (auto* b = _ButtonHideMainMenu->GetComponentInChildren<eng::Button>(true))
        b->onClick.AddListener([this] { ButtonPushed_MainMenuHide(); });
    }
  }
}

void MainSceneCR::MainMenu_Disappear() {
  if (_MainMenu) _MainMenu->Hide();
  // The button is destroyed at once, unlike the panels that are asked to hide. Emptying the slot
  // lets the next MainMenu_Appear make a new one.
  if (_ButtonHideMainMenu) eng::GameObject::Destroy(_ButtonHideMainMenu.get());
  _ButtonHideMainMenu.reset();
}

// --- buttons ------------------------------------------------------------------------

namespace {
// The scene animation's state of each mode a menu entry enters.
AnimatorIntKey StateOfMode(MainSceneMode mode) {
  // MainMenu, and any value without a case, ends at the return below and leads back to the menu.
  switch (mode) {
    case MainSceneMode::Talk: return AnimatorIntKey::Talk;
    case MainSceneMode::Regenerate: return AnimatorIntKey::Regenerate;
    case MainSceneMode::Upgrade: return AnimatorIntKey::Upgrade;
    case MainSceneMode::Present: return AnimatorIntKey::Present;
    case MainSceneMode::CharactorList: return AnimatorIntKey::CharactorList;
    case MainSceneMode::Status: return AnimatorIntKey::Status;
    case MainSceneMode::EndingList: return AnimatorIntKey::EndingList;
    case MainSceneMode::MainMenu: break;
  }
  return AnimatorIntKey::BackToMainMenu;
}
}  // namespace

void MainSceneCR::ButtonPushed_Mode(MainSceneMode mode) {
  if (BubbleUp() || !MenuTakesTaps()) return;
  // Her body can be rebuilt once she has been told about it.
  if (mode == MainSceneMode::Regenerate && !DataController::instance().IsFlagIsOn(GameFlag::OpeningEvent2_End)) {
    // Returns before _MenuLeaving is set, so the menu stays up and the mode is unchanged. Until
    // this talk's bubble is gone, BubbleUp holds back further mode taps.
    Talk(TalkDataList::Get_RegenerateNotYet());
    return;
  }
  PlayButton();
  _MenuLeaving = true;
  // The mode must be recorded before the state changes, because the ModeTitle_Appear cue reads it.
  // For example, Upgrade gives state Upgrade and the title アップグレード.
  _NowMode = mode;
  SetState(StateOfMode(mode));
}

void MainSceneCR::ButtonPushed_Collect() {
  if (BubbleUp() || !MenuTakesTaps()) return;
  PlayButton();
  _MenuLeaving = true;
  // Leaving goes through a trigger, not a "State" value, and _NowMode is untouched. Saving and
  // loading the other scene is done by the TransitionToCollectScene cue.
  if (_Animator) _Animator->SetTrigger("ToCollectScene");
}

void MainSceneCR::ButtonPushed_Reset() {
  if (BubbleUp() || !MenuTakesTaps()) return;
  PlayButton();
  _MenuLeaving = true;
  // The menu is put away directly and the animation state is not changed. The player's answer
  // comes back through QAPanelDisappeared.
  QAPanel_Appear(FukidashiEventType::QA_Reset_1);
  MainMenu_Disappear();
}

void MainSceneCR::ButtonPushed_OtherGame() {
  // BubbleUp is not tested here, so this entry is taken with a bubble showing as well.
  if (!MenuTakesTaps()) return;
  PlayButton();
  _MenuLeaving = true;
  MainMenu_Disappear();
  Talk(TalkDataList::Get_OpenADURL());
  SetState(AnimatorIntKey::MainMenuHide);
}

void MainSceneCR::ButtonPushed_Contact() {
  // The contact panel opens over the menu. Neither _MenuLeaving nor the mode changes, so the menu
  // is still in place when the panel closes.
  if (!MenuTakesTaps()) return;
  PlayButton();
  eng::GameObject* parent = PanelSafeArea ? PanelSafeArea.get() : CanvasObject();
  // The safe-area rectangle is the canvas's first child; the panel must draw
  // (and take taps) above the menu, so its parent goes on top first.
  if (parent) parent->SetAsLastSibling();
  PrefabPanelContact.Instantiate(parent);
}

void MainSceneCR::Button_Pushed_Credit() {
  if (BubbleUp() || !MenuTakesTaps()) return;
  PlayButton();
  // As with the contact panel, the menu stays up beneath it and no slot remembers the panel.
  _PrefabPanelCredit.Instantiate(CanvasObject());
}

void MainSceneCR::ButtonPushed_MainMenuHide() {
  if (BubbleUp() || !MenuTakesTaps()) return;
  PlayButton();
  _MenuLeaving = true;
  // Hides the menu without entering a mode: _NowMode keeps its value while _MenuLeaving blocks the
  // entries until the menu appears again.
  SetState(AnimatorIntKey::MainMenuHide);
}

void MainSceneCR::ButtonPushed_Back() {
  PlayButton();
  // The bubble is sent away and forgotten first; a filled slot would make BubbleUp refuse the
  // entries of the menu that is about to return.
  if (_Fukidashi) {
    if (auto* f = _Fukidashi->GetComponent<FukidashiCR>()) f->Hide();
    _Fukidashi.reset();
  }
  // Count stands for "nothing reserved". Without this reset, a page reserved earlier would open
  // the next time the player enters the upgrades.
  ReservedUpgradeMenu = UpgradeType::Count;
  _NowMode = MainSceneMode::MainMenu;
  SetState(AnimatorIntKey::BackToMainMenu);
}

// --- back button, title and panels ----------------------------------------------------

void MainSceneCR::HideAndForget(eng::Ref<eng::GameObject>& slot) {
  // Asks the object to hide itself and empties the slot at once, so a successor can take the slot
  // while the old object is still leaving. Nothing is destroyed here, and an object without a
  // HiddenController is merely forgotten. An empty slot is fine.
  if (!slot) return;
  if (auto* h = slot->GetComponent<HiddenController>()) h->Hide();
  slot.reset();
}

void MainSceneCR::ButtonBack_Appear() {
  // Sending the old button away first means a repeated cue does not leave two of them under the
  // player's finger. The other Appear cues that fill a slot by creating an object do the same.
  HideAndForget(_ButtonBack);
  _ButtonBack = _PrefabButtonBack.Instantiate(CanvasObject());
  if (!_ButtonBack) return;
  if (auto* b = _ButtonBack->GetComponentInChildren<eng::Button>(true))
    b->onClick.AddListener([this] { ButtonPushed_Back(); });
}

void MainSceneCR::ButtonBack_Disappear() {
  if (!_ButtonBack) {
    eng::Log::Info("_ButtnBack is null.");
    return;
  }
  HideAndForget(_ButtonBack);
}

void MainSceneCR::ModeTitle_Appear() {
  HideAndForget(_ModeTitle);
  _ModeTitle = _PrefabModeTitle.Instantiate(CanvasObject());
  if (!_ModeTitle) return;
  if (auto* t = _ModeTitle->GetComponent<ModeTitleCR>()) t->SetTitle(_DicModeTitle[_NowMode]);
  // Moved to the end of the sibling order so that it draws above what is already on the canvas.
  _ModeTitle->SetAsLastSibling();
}

void MainSceneCR::ModeTitle_Disappear() { HideAndForget(_ModeTitle); }

void MainSceneCR::Upgrade_Appear() {
  HideAndForget(_UpgradePanel);
  if (_SC) _SC->MenuMove();
  _UpgradePanel = _PrefabUpgradePanel.Instantiate(CanvasObject());
  if (!_UpgradePanel) return;
  if (auto* u = _UpgradePanel->GetComponent<UpgradeCR>()) {
    // The receiver and the sound are handed over before the first page opens, so that page can
    // already use them. With nothing reserved (Count) the door repair page opens; otherwise the
    // reserved one does.
    u->_EventReceiver = gameObject();
    u->_SC = _SC;
    u->ShowFirstMenu(ReservedUpgradeMenu == UpgradeType::Count ? UpgradeType::DoorRepair : ReservedUpgradeMenu);
  }
}

void MainSceneCR::Upgrade_Disappear() {
  if (_SC) _SC->MenuMove();
  // The sound plays even when no panel is open, but the save below happens only when one was
  // really closed.
  if (!_UpgradePanel) return;
  HideAndForget(_UpgradePanel);
  DataController::instance().SaveGameInfo(true);
}

void MainSceneCR::Present_Appear() {
  // The monitor is brought up along with the panel because the pendant, one of the presents, hangs
  // on it.
  Monitor_Appear();
  HideAndForget(_PresentPanel);
  if (_SC) _SC->MenuMove();
  _PresentPanel = _PrefabPresentPanel.Instantiate(CanvasObject());
  if (!_PresentPanel) return;
  if (auto* p = _PresentPanel->GetComponent<PresentCR>()) {
    p->EventReceiver = gameObject();
    p->SC = _SC;
  }
}

void MainSceneCR::Present_Disappear() {
  if (_SC) _SC->MenuMove();
  if (!_PresentPanel) return;
  HideAndForget(_PresentPanel);
  DataController& dc = DataController::instance();
  // Closing the presents saves both records, while closing the upgrades saves the game record
  // alone.
  dc.SaveGameInfo(true);
  dc.SaveFixedInfo(true);
}

// The panels of these modes come with their own features; until then their
// operations only say that they were asked for, and the modes still go there
// and back.
void MainSceneCR::Status_Appear() {
  if (_SC) _SC->MenuMove();
  eng::Log::Info("Status_Appear");
}

void MainSceneCR::Status_Disappear() { eng::Log::Info("Status_Disappear"); }

void MainSceneCR::CharactorList_Appear() {
  if (_SC) _SC->MenuMove();
  eng::Log::Info("CharactorList_Appear");
}

void MainSceneCR::CharactorList_Disappear() {
  if (_SC) _SC->MenuMove();
  eng::Log::Info("CharactorList_Disappear");
}

void MainSceneCR::EndingList_Appear() {
  if (_SC) _SC->MenuMove();
  eng::Log::Info("EndingList_Appear");
}

void MainSceneCR::EndingList_Disappear() { eng::Log::Info("EndingList_Disappear"); }

void MainSceneCR::FadeOut_Appear() {
  HideAndForget(_FadeOut);
  _FadeOut = _PrefabFadeOut.Instantiate(CanvasObject());
}

void MainSceneCR::FadeOut_Disappear() { HideAndForget(_FadeOut); }

// No slot keeps the title, so no cue in this table can take it away again, and a second call would
// create a second title.
void MainSceneCR::OpeningTitle_Appear() { _PrefabOpeningTitle.Instantiate(CanvasObject()); }

void MainSceneCR::ShowMonitorItems() {
  // The pendant hangs on the monitor; it is shown with it, without animation.
  if (!_Monitor) return;
  // Looks at direct children only; those without a PresentItemCR are passed over.
  for (auto& child : _Monitor->children())
    if (auto* item = child->GetComponent<PresentItemCR>()) item->AppearWithNoAnimation();
}

eng::GameObject* MainSceneCR::NewPresentItem(PresentType PType) {
  // The pendant becomes a child of the monitor and so shows and hides with it; the other presents
  // stand among the front items.
  eng::GameObject* parent = PType == PresentType::Pendant ? _Monitor.get() : _FrontItems.get();
  eng::GameObject* obj = _PrefabPresentItem.Instantiate(parent);
  if (!obj) return nullptr;
  // The item is set up and listed but not shown: the caller decides whether it appears at once or
  // in a sequence. Callers must accept nullptr when the template gives no object.
  if (auto* item = obj->GetComponent<PresentItemCR>()) item->SetItem(PType);
  _ListPresentItems.emplace_back(obj);
  return obj;
}

void MainSceneCR::PutBackPresents() {
  DataController& dc = DataController::instance();
  // Works on a copy, so changes to the live flag list while items are being created cannot upset
  // the loop.
  const std::vector<GameFlag> flags = dc.ListGameFlag();
  for (GameFlag f : flags) {
    // The list mixes progress flags with those of presents already given; only the latter become
    // items, in the order of the list.
    if (!Constants::IsGived_PresentFlag(f)) continue;
    const PresentType PType = Constants::GetPresentTypeByGameFlag(f);
    eng::GameObject* obj = NewPresentItem(PType);
    // The pendant shows when the monitor does.
    if (obj && PType != PresentType::Pendant)
      if (auto* item = obj->GetComponent<PresentItemCR>()) item->AppearWithNoAnimation();
  }
}

void MainSceneCR::Monitor_Appear() {
  if (!_Monitor) return;
  // Activated before its items are shown, since they are children of the monitor and cannot be
  // visible under an inactive parent.
  _Monitor->SetActive(true);
  ShowMonitorItems();
}

void MainSceneCR::Monitor_Disappear() {
  // The monitor is a lasting scene object: it is hidden and its reference kept, so Monitor_Appear
  // can bring it back. One that is already inactive is left alone.
  if (!_Monitor || !_Monitor->activeSelf()) return;
  if (auto* h = _Monitor->GetComponent<HiddenController>()) h->Hide();
}

void MainSceneCR::OpeningTalk2_Start() { Talk(TalkDataList::Get_Opening_Talk2()); }

// color is an FColor passed as int. kind chooses the course: 0 is the plain flash, 1 the slow one
// and any other value the fade-in. Each call makes its own object, so flashes can overlap.
void MainSceneCR::Flash(int color, int kind, float speed) {
  eng::GameObject* obj = _PrefabFlashFullSceen.Instantiate(CanvasObject());
  if (!obj) return;
  auto* flash = obj->GetComponent<FlashCR>();
  if (!flash) return;
  const auto c = static_cast<FColor>(color);
  if (kind == 0) flash->ExecuteFlash(c, CanvasObject());
  else if (kind == 1) flash->ExecuteFlash_Slowly(c, CanvasObject());
  else flash->ExecuteFlash_FadeIn(c, CanvasObject());
  // Scales the flash's own Animator, not the scene's. Flash_White passes 0.2, which makes the
  // animation last five times as long; 1 leaves the speed as the template has it.
  if (speed != 1)
    if (auto* a = obj->GetComponent<eng::Animator>()) a->speed = speed;
}

void MainSceneCR::Flash_White() { Flash(static_cast<int>(FColor::White), 0, 0.2f); }
void MainSceneCR::Flash_BlackOut() { Flash(static_cast<int>(FColor::Black), 2, 1); }
void MainSceneCR::Flash_White_Slowly() { Flash(static_cast<int>(FColor::White), 1, 1); }
void MainSceneCR::Flash_Red() { Flash(static_cast<int>(FColor::Red), 0, 1); }

void MainSceneCR::SE_Opening() {
  if (_SC) _SC->Opening();
}
void MainSceneCR::SE_Thunder() {
  if (_SC) _SC->ThunderSmall();
}
void MainSceneCR::SE_Alert() {
  if (_SC) _SC->Alert();
}
void MainSceneCR::SE_BukuBuku() {
  if (_SC) _SC->BukuBuku();
}

// SDL_GetPlatform returns a C string, so it is wrapped in a string_view to compare the text and
// not the pointers. What is passed on is the name of a setting, not an address.
void MainSceneCR::OpenOtherGamesPage() {
  // The store page that lists the maker's other games: one for the iPhone,
  // another for every other platform.
  const bool iPhone = std::string_view(SDL_GetPlatform()) == "iOS";
  platform::UrlOpener::OpenSetting(iPhone ? "OtherGameUrl_1" : "OtherGameUrl_2");
}

void MainSceneCR::TransitionToCollectScene() {
  DataController& dc = DataController::instance();
  // Both records are written before the load is asked for, so progress made in this scene is on
  // record before the next one starts.
  dc.SaveGameInfo(true);
  dc.SaveFixedInfo(true);
  SceneLoader::LoadScene(SceneType::CollectScene);
}

// --- ads ----------------------------------------------------------------------------

void MainSceneCR::StartADVideo(ADType adType) {
  eng::Log::Info(std::string("StartADVideo = ") + std::string(ToString(adType)));
  // Clears the menu away for the video. The completed, skipped and failed callbacks below each
  // answer with a talk.
  MainMenu_Disappear();
}

void MainSceneCR::ShowADCompleted(ADType adType) {
  eng::Log::Info(std::string("ShowADCompleted = ") + std::string(ToString(adType)));
  // Only the talk is chosen here, and no amount is changed in this method. Reward_Love has its own
  // talk; every other type gets the one about parts.
  if (adType == ADType::Reward_Love) Talk(TalkDataList::Get_ADCompleted_Love());
  else Talk(TalkDataList::Get_ADCompleted_Parts());
}

void MainSceneCR::ShowADSkipped(ADType adType) {
  eng::Log::Info(std::string("ADSkipped = ") + std::string(ToString(adType)));
  // A skipped video and a failed one get the same talk; only the log line tells them apart.
  Talk(TalkDataList::Get_ADFailed());
}

void MainSceneCR::ShowADFailed(ADType adType) {
  eng::Log::Info(std::string("ShowADFailed = ") + std::string(ToString(adType)));
  Talk(TalkDataList::Get_ADFailed());
}

// --- developer operations -------------------------------------------------------------

void MainSceneCR::DeleteAll() {
  // Clears the preference store alone. Values DataController already holds in memory are not reset
  // here.
  platform::PreferenceStore::Instance().DeleteAll();
  eng::Log::Info("データ全削除完了");
}

void MainSceneCR::Test_MeatMax() {
  DataController& dc = DataController::instance();
  dc.SetMeat(Constants::UpperLimit_Meat);
  // These flags let the next Start pass both openings. The collect tutorial's flag is needed as
  // well, since without it Start would take OpeningEvent1_End away again.
  for (GameFlag f : {GameFlag::Tutrial_CollectScene_End, GameFlag::OpeningEvent1_End, GameFlag::OpeningEvent2_End,
                     GameFlag::ConfessSin})
    dc.AddGameFlag(f);
  dc.SetMurderCount(100);
  for (RegionType r : {RegionType::L_Leg, RegionType::R_Leg, RegionType::L_Arm, RegionType::R_Arm})
    dc.SetRegionStatus(r, RegionStatus::Flesh);
  // With the four limbs set to flesh, the body is put next in line for rebuilding.
  dc.SetNowGenerationgRegion(RegionType::Body);
  dc.SaveGameInfo(true);
}

void MainSceneCR::Present() {
  DataController& dc = DataController::instance();
  // Sets the flags without creating items; the room shows these presents when PutBackPresents next
  // runs at a scene start. The flower goes through AddPresent instead of a flag, and nothing is
  // saved here.
  for (GameFlag f : {GameFlag::Gived_Aroma, GameFlag::Gived_Pendant, GameFlag::Gived_Wine, GameFlag::Gived_Kuma,
                     GameFlag::Gived_NoutoreBook, GameFlag::Gived_RecordPlayer})
    dc.AddGameFlag(f);
  dc.AddPresent(PresentType::Flower);
}
