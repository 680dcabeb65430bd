#pragma once
// MainSceneCR: the one controller of the main scene, the home screen.
//
// It decides at scene start between the first opening, the second opening,
// the door-broken talk, the greeting after a long collect visit and the main
// menu; owns the mode the player chose and drives the scene animation
// through its "State" parameter; creates and removes every panel, bubble,
// gauge and effect text from templates; and receives the messages of her
// speech bubble (the event script: MainSceneCR_Events.cpp), of the question
// panel and of the scene's panels.
//
// The scene animation (assets/animations/main_scene/) plays the sequence of
// each "State" value and trigger and calls the cues of Cues() at its moments.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/IReceiveADEvent.h"
#include "data/Enums.h"
#include "dialogue/FukidashiReceiver.h"
#include "dialogue/IReceiveMainSceneEvent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/anim/Cue.h"
#include "main_scene/MainSceneMode.h"
#include "main_scene/MonitorCR.h"

class ConsentManager;
namespace eng {
class Animator;
class GameObject;
class SpriteAtlas;
class Text;
}  // namespace eng
class BubbleCreator;
class FukidashiCR;
class GuageCR;
class ScrollView_MainSceneCR;
class SheController;
class SoundCR;

class MainSceneCR : public eng::Component,
                    public eng::ICueReceiver,
                    public IRecieveFukidashiEvent,
                    public IReceiveMainSceneEvent,
                    public IReceiveADEvent {
  ENG_CUES(MainSceneCR)
 public:
  MainSceneCR();

  // --- scene references and templates (set by the scene builder) ----------
  eng::Ref<eng::GameObject> _FrontItems;
  eng::Ref<eng::Animator> _Animator;
  std::string _StringAnimator = "State";
  std::string _StringAnimator_Brain = "State_Brain";
  eng::SpriteAtlas* _SpriteAtras = nullptr;
  eng::Ref<ScrollView_MainSceneCR> _MainMenu;
  eng::Template _PrefabButtonBack;
  eng::Ref<eng::GameObject> _ButtonBack;
  eng::Template _PrefabFukidashi;
  eng::Ref<eng::GameObject> _Fukidashi;
  eng::Template _PrefabFukidashi_Square;
  eng::Template _PrefabModeTitle;
  eng::Ref<eng::GameObject> _ModeTitle;
  eng::Template _PrefabGuage;
  eng::Ref<eng::GameObject> _GuageDoor, _GuageParts, _GuageMeat, _GuageLove;
  eng::Template _PrefabTextValue;
  eng::Ref<eng::GameObject> _Canvas;
  /// Parent of the hide-menu button, so that it sits at its fixed place in
  /// the canvas's drawing order (under every panel created later).
  eng::Ref<eng::GameObject> _HideMenuButtonSlot;
  eng::Ref<eng::GameObject> PanelSafeArea;
  eng::Ref<SoundCR> _SC;
  eng::Template _PrefabPanelQA;
  eng::Template _PrefabFadeOut;
  eng::Ref<eng::GameObject> _FadeOut;
  eng::Template _PrefabOpeningTitle;
  eng::Template _PrefabTextTapToStart;
  eng::Ref<eng::GameObject> _TextTapToStart;
  eng::Ref<eng::GameObject> _Monitor;
  eng::Ref<BubbleCreator> _bubbleCreator;
  eng::Template _PrefabFlashFullSceen;
  eng::Ref<eng::GameObject> _Door;
  eng::Template _PrefabText_Love_Up, _PrefabText_Love_Down, _PrefabText_Parts_Up, _PrefabText_Parts_Down;
  eng::Template _PrefabButtonHideMainMenu;
  eng::Ref<eng::GameObject> _ButtonHideMainMenu;
  eng::Template _PrefabPanelCredit;
  eng::Template PrefabPanelContact;
  // Regeneration (MainSceneCR_Regenerate.cpp).
  eng::Template _PrefabConnector;
  eng::Ref<eng::GameObject> _Connector;
  eng::Template _PrefabRegeneratePanel;
  eng::Ref<eng::GameObject> _RegeneratePanel;
  eng::Ref<GuageCR> _GuageMachine, _GuageHuman;
  eng::Ref<eng::Text> _TextRegenerate;
  eng::Template _PrefabShe;
  eng::Ref<SheController> _She;
  eng::Template _PrefabUpgradePanel;
  eng::Ref<eng::GameObject> _UpgradePanel;
  eng::Template _PrefabPresentPanel;
  eng::Ref<eng::GameObject> _PresentPanel;
  eng::Template _PrefabPresentItem;
  /// The presents standing in the room, in the order they were put there.
  std::vector<eng::Ref<eng::GameObject>> _ListPresentItems;
  /// The consent component on this object (the ad controller starts its check).
  eng::Ref<ConsentManager> _ConsentManager;
  // Endings and game over (MainSceneCR_Endings.cpp).
  eng::Template _PrefabWhiteOut;
  eng::Template _PrefabParticle_BrainDestroy;
  eng::Template _PrefabTextEndingTitle;

  // --- state ---------------------------------------------------------------
  MainSceneMode _NowMode = MainSceneMode::MainMenu;
  EndingType _NowEnding = EndingType::ED01_HoneyMoon;
  bool _Waiting_EndGame = false;
  bool _WaitForOpening = false;
  bool _DisableForwardAnimation = false;
  bool _NowTouching = false;
  /// An entry's tap has sent the menu away; cleared when it appears again.
  bool _MenuLeaving = false;
  bool _InjectParts = false, _InjectMeat = false;
  float _SpeedInject = 200;
  float InjectSE_Timer = 3.4028235e38f;
  float InjectSE_Interval = 0.8f;
  float BGM_TimeCounter = 0;
  float BGM_Interval = 3;
  UpgradeType ReservedUpgradeMenu = UpgradeType::Count;
  PresentType _NowPresentType = PresentType::Count;
  /// Animation speed while the screen is held.
  float HighSpeed = 10;

  /// Title of each mode.
  const std::map<MainSceneMode, std::string>& DicModeTitle() const { return _DicModeTitle; }

  // --- lifecycle -------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // --- menu buttons ----------------------------------------------------------
  /// A menu entry that enters a mode: talk, regeneration, upgrades, presents,
  /// status, the character list or the ending list.
  void ButtonPushed_Mode(MainSceneMode mode);
  void ButtonPushed_Collect();
  void ButtonPushed_Reset();
  void ButtonPushed_OtherGame();
  void ButtonPushed_Contact();
  void Button_Pushed_Credit();
  void ButtonPushed_MainMenuHide();
  /// The back button's tap.
  void ButtonPushed_Back();
  /// Whether the menu's entries take a tap now: the menu is showing and no
  /// entry has sent it away since it last appeared (each entry also waits
  /// until it has slid fully in).
  bool MenuTakesTaps() const;

  // --- scene-level cues ----------------------------------------------------
  void MainMenu_Appear();
  void MainMenu_Disappear();
  void ButtonBack_Appear();
  void ButtonBack_Disappear();
  void ModeTitle_Appear();
  void ModeTitle_Disappear();
  void Upgrade_Appear();
  void Upgrade_Disappear() override;
  void Present_Appear();
  void Present_Disappear();
  void Status_Appear();
  void Status_Disappear();
  void CharactorList_Appear();
  void CharactorList_Disappear();
  void EndingList_Appear();
  void EndingList_Disappear();
  void RegeneratePanelAppear();
  void RegeneratePanelDisappear();
  void FadeOut_Appear();
  void FadeOut_Disappear();
  void OpeningTitle_Appear();
  void Monitor_Appear();
  void Monitor_Disappear();
  void OpeningTalk2_Start();
  void Flash_White();
  void Flash_BlackOut();
  void Flash_White_Slowly();
  void Flash_Red();
  void SE_Opening();
  void SE_Thunder();
  void SE_Alert();
  void SE_BukuBuku();
  void TransitionToCollectScene();

  // --- regeneration (MainSceneCR_Regenerate.cpp) ---------------------------------
  void ConnectorAppear();
  void ConnectorDisappear();
  /// The connector's ratchet as it is lowered or raised.
  void SE_Connector();
  /// Puts her bubble away (her hint or a warning left up when the rebuild begins).
  void Fukidashi_Disappear();
  /// End of a region's rebuild sequence: the monitor comes back and she comments.
  void GenerateRegionAnimatoion_Finshed();
  /// Page event GenerateRegion_Animation_Finished: the next region, or the ending.
  void GenerateRegion_Animation_Finished();
  void Talk_Computer_1();
  void Talk_Computer_2();
  void SE_Generate();
  void She_Show();
  void She_Show_TimeLag();
  void She_Hide();
  /// Puts every region rebuilt so far in its place on her body (hidden, for
  /// She_Show_TimeLag to bring in), in the order they were rebuilt.
  void She_Assemble();
  void EyeFlash();

  // --- endings and game over (MainSceneCR_Endings.cpp) ---------------------------
  /// The last region is rebuilt: her whole body, the ending decided, its first talk.
  void StartEnding();
  /// Starts a replay of _NowEnding from the ending list (records nothing).
  void EndingStart();
  /// The ending the rules choose for the body, Love and murders as they are now.
  static EndingType DecideEnding();
  void ED_Talk1_Start();
  void ED_Talk2_Start();
  void ED_Talk3_Start();
  void ED_Talk4_Start();
  void Talk_Computer_Ending1();
  void Talk_Computer_Ending2();
  void Talk_Computer_Ending3();
  void Talk_Computer_Ending4();
  void Talk_Computer_PosonAlert1();
  void Talk_Computer_PoisonAlert2();
  void Talk_Computer_SuiSide1();
  void Talk_Computer_SuiSide2();
  void Door_Destroy();
  void Camera_Shake();
  void Camera_Shake_Big();
  void SE_Exprotion();
  void SE_Cannon();
  void SE_Gear();
  void WhiteOut();
  void WhiteOut_Perfect();
  void She_Show_Ending();
  void She_Hide_Now();
  void Destroy_She();
  void Brain_Destroy();
  void Particle_BrainDestroy();
  void GameOver();
  /// Page events of the endings and the suicide; false for any other event.
  bool EndingEvent(FukidashiEventType E);

  // --- event script (MainSceneCR_Events.cpp) ----------------------------------
  void FukidashiPageEnded(const Page& page) override;
  void FukidashiNewPageSet(const Page& NewPage) override;
  void FukidashiTextUpdate() override;
  void FukidashiDissapeared() override;
  /// Acts on one page event: a question opens its panel, anything else its action.
  void FukidashiPageStartAndEnded(FukidashiEventType E);

  /// How the scene answers a page event: with its handler, with the question
  /// panel of the event, or "not yet" (its feature comes later; the event is
  /// logged as arriving).
  enum class EventAnswer { Handler, Question, NotYet };
  struct EventRow {
    FukidashiEventType event;
    EventAnswer answer;
    void (*handler)(MainSceneCR&);
  };
  /// Every page event, in value order, with its answer.
  static const std::vector<EventRow>& EventTable();

  void Talk(std::optional<PageList> ListPages) override;
  void Talk_Gray(std::optional<PageList> ListPages);
  void Talk_Computer(PageList ListPages, eng::Vec3 LocalPosition);
  /// The two places of the computer's square bubble: the first line of an
  /// announcement at A, the second at B.
  static constexpr eng::Vec3 ComputerPositionA{30.8f, 99.9f, 0};
  static constexpr eng::Vec3 ComputerPositionB{-28.4f, -30.2f, 0};
  void Talk_PanelQA_Appear();
  /// Opens a question panel; false (and no panel) when E is not a question.
  bool QAPanel_Appear(FukidashiEventType EType);
  void QAPanelDisappeared(FukidashiEventType EType, int No) override;

  void SetFace(MonitorCR::FacePattern FPattern);
  void FaceAppear();
  void SetFace_Smile();
  void SetFace_Teleru();

  void GuageAppear_Love();
  void GuageAppear_Parts() override;
  void GuageAppear_Meat();
  void GuageUpdate_Love();
  void GuageUpdate_Parts() override;
  void GuageUpdate_Meat();
  void GuageDisappear_Love();
  void GuageDisappear_Parts() override;
  void GuageDisappear_Meat();
  void GuageAppear(UpgradeType UType) override;
  void GuageDisappear(UpgradeType UType) override;
  void GuagesDisappear_All();

  void TextEffect_Love_Up();
  void TextEffect_Love_Down();
  void TextEffect_Parts_Up();
  void TextEffect_Parts_Down();
  void TextValueAppear(float Value, eng::GameObject* Parent) override;
  void TextValueAppear_Guage_Parts(float Value) override;

  void Alert_F_Start();
  void Alert_F_Stop();
  void Bubble_PowerUp();
  void Bubble_Normal();
  void Brain_Out();
  void Brain_In();

  void PresentItem(PresentType PType) override;
  /// Cues of the giving sequence: the present comes into the room, she talks.
  void PresentItem_Appear();
  void Talk_PresentItem();
  void PresentItem_Disappear();
  void EndingListButtonPushed(EndingType endingType) override;
  void Upgrade_Taberu_Reflesh() override;
  void PanelQA_Taberu_Predetor_OFF() override;

  // --- ads -------------------------------------------------------------------
  void StartADVideo(ADType adType) override;
  void ShowADCompleted(ADType adType) override;
  void ShowADSkipped(ADType adType) override;
  void ShowADFailed(ADType adType) override;

  // --- developer operations --------------------------------------------------
  void DeleteAll();
  void Test_MeatMax();
  void Present();

  /// Writes the scene animation's "State".
  void SetState(AnimatorIntKey key);
  int State() const;

 private:
  void Trigger(const char* name);
  void ShowFace(MonitorCR::FacePattern f);
  void OpeningEnded(GameFlag flag);
  // The talk menu's ad: remembers when it was started and asks the ad controller to show it.
  void ShowBonusAD(ADType type);
  void AddPresentFlag(GameFlag flag);
  bool BubbleUp() const;
  void NewBubble(std::optional<PageList> ListPages, const eng::Color* tint);
  void PlayButton();
  void LoveChange(float amount);
  void PartsChange(float amount);
  GuageCR* MakeGuage(eng::Ref<eng::GameObject>& slot, int frameKind, float value, float max);
  void HideAndForget(eng::Ref<eng::GameObject>& slot);
  void ShowMonitorItems();
  eng::GameObject* NewPresentItem(PresentType PType);
  void PutBackPresents();
  eng::GameObject* CanvasObject() const;
  void Flash(int color, int kind, float speed);
  void OpenOtherGamesPage();
  /// The last step of the frame loop: pours the held materials into the region.
  void Inject();
  void WriteRegenerateText(float total, float need);
  /// The panel's line naming the region and the share of Meat that makes it flesh.
  static std::string RegionCaption(RegionType region);
  /// The body object, made on first need in a visit.
  SheController* She();
  int _ShownRegeneratePercent = -1;
  std::string _RegenerateTextBuffer;

  std::map<MainSceneMode, std::string> _DicModeTitle;
  /// The cues of the endings and the suicide (the parent of Cues()).
  static const eng::CueTable<MainSceneCR>& EndingCues();
  void RecordEnding();
  void ShowEndingTitle();
  void GameOverAnswered(int No);
  /// A new body object with every region of `status` in place (hidden until shown).
  void NewEndingBody(const std::map<RegionType, RegionStatus>& status);
};
