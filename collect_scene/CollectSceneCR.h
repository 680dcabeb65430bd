#pragma once
// CollectSceneCR: the one controller of the collect scene. It reads the game
// state at scene start, spawns enemies by the weighted schedule within the
// field's capacity, runs the tutorial of the first visit and her remarks, and
// receives every message that characters, weapons, pick-ups and her bubble
// send in this scene: thunder strikes, digestion and its payout, combos,
// blows on the door, the boss's entrance and fall.
//
// Enemy kinds are data: the controller copies the template registered for a
// kind (collect_scene/EnemyTemplates.h) and reads the kind's catalogue record;
// a new kind needs a template, not a new branch here.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collect_scene/CollectSceneEvents.h"
#include "collect_scene/CollectWidgets.h"
#include "data/CharactorValue.h"
#include "data/Enums.h"
#include "data/OrderedMap.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/anim/Cue.h"

namespace eng {
class Animator;
class Camera;
class GameObject;
}  // namespace eng
class GuageCR;
class GunCR;
class SoundCR;
class CharactorValue_Mono;

class CollectSceneCR : public eng::Component,
                       public eng::ICueReceiver,
                       public IRecieveCharactorEvent,
                       public IRecieverBunusPartsEvent,
                       public IReceivePresentItemEvent,
                       public IReceiveCollectSceneEvent,
                       public IRecieveFukidashiSubEvent,
                       public IRecieveThunderEvent {
  ENG_CUES(CollectSceneCR)
 public:
  // --- tunables ---------------------------------------------------------------------
  static constexpr float INTERVAL_OUTSIDER_CHECK = 3;
  static constexpr float UNDERPOSITION_Y_OUTSIDER = -1.6f;
  static constexpr float Interval_BackFromCollectSceneEnable = 60;
  static constexpr float RandomTalkInterval = 30;
  float _CharactorAppearInterval = 2;
  bool _NoCharactor = false;
  float _ExplosionForce_Bomb = 100;
  float _Pos_ExplosionY = -0.147f;
  float _ExplosionRadius_Thunder = 0.1f;
  float _ExplosionForce_Thunder = 100;
  float _ThunderPower = 1;
  float _IbukuroSpeed = 1;
  float _IbukuroRatio = 1;
  /// Set with the bomb when the player owns it.
  float _BombPower = 0;
  /// Set with the gun when the player owns it: damage per shot and seconds between shots.
  float _GunPower = 0;
  float _GunFireRate = 0;
  float _GunTimer = 0;

  // --- scene references -------------------------------------------------------------
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<SoundCR> _SC;
  eng::Ref<GuageCR> _Guage_Door, _Guage_Parts, _Guage_Meat;
  eng::Ref<MouthCR> _Mouth;
  eng::Ref<eng::GameObject> _Door;
  eng::Ref<ThunderLancherMovingCR> _ThunderLauncher;
  eng::Ref<InfomationPanelCR> _InformationPanel;
  eng::Ref<eng::GameObject> _Canvas;
  eng::Ref<eng::GameObject> _TextComboBonus;
  eng::Ref<eng::Camera> _Camera;
  /// The gun on the door (absent unless bought).
  eng::Ref<GunCR> _Gun;

  // --- templates --------------------------------------------------------------------
  eng::Template _PrefabGear_Small, _PrefabGear_Middle, _PrefabGear_Big;
  eng::Template _PrefabFukidshi_CollectScene, _PrefabBackButton, _PrefabButtonTutrialSkip, _PrefabFlash,
      _PrefabWhiteOut;
  eng::Template _PrefabThunder_Big, _PrefabThunder_Middle, _PrefabThunder_Small;
  eng::Template _PrefabParticle_Small, _PrefabParticle_VerySmall;
  eng::Template _PrefabGun;
  eng::Template _PrefabBonusParts_Red, _PrefabBonusParts_Blue, _PrefabBonusParts_Yellow;
  std::vector<eng::Template> _PrefabsDestroyed_10, _PrefabsDestroyed_100, _PrefabsDestroyed_500,
      _PrefabsDestroyed_1000;
  eng::Template _PrefabCombo_Chain, _PrefabCombo_Machine, _PrefabCombo_Human;
  eng::Template _PrefabTextValue, _PrefabTextBossCount, _PrefabTextPopurarity, _PrefabItemInformation,
      _PrefabMurderCount, _PrefabMurderName, _PrefabPanelCharactorUnlock;
  eng::Template _PrefabTextWarning, _PrefabPanelBossInfo, _PrefabGuageBossLife, _PrefabTextHeavyDamage,
      _PrefabTextCancelAttack;

  // --- lookup maps (built at start) -------------------------------------------------
  std::map<CharactorType, eng::Template> _DicPrefabCharactors;
  std::map<PresentType, eng::Template> DicPrefabPresentItem;

  // --- state ------------------------------------------------------------------------
  std::vector<eng::Ref<eng::GameObject>> _ListCharactorInScene;
  int _OrderInLayerController = 0;
  int _PopularityLevel = 0;
  int _MaxCharactorWait = 0;
  OrderedMap<CharactorType, float> _DicCharactorType_Side, _DicCharatcorType_Boss;
  int _BossAppearCount = 0;
  bool _CharactorAppearAllowed = true;
  CharactorType _NowBossType = CharactorType::Count;
  eng::Ref<eng::GameObject> _NowBoss;
  eng::Ref<eng::GameObject> GrapedCharactor;
  float CollectSceneTimer = 0;
  float Outsider_CheckTimer = 0;
  float RandomTalkTimer = 0;
  int TutrialIndex = 0;
  int Tutrial_ThunderCounter = 0;
  bool Tutrial_ThunderPractice = false;
  eng::Ref<eng::GameObject> Tutrial_Charactor;
  float Tutrial_RemindTimer = 0;
  bool TatenagaScreen = false;
  bool CommentPartsFullIsDone = false, CommentMeatFullIsDone = false;
  std::string MurderName;
  int _Combo_Chain = 0, _Combo_Machine = 0, _Combo_Human = 0;
  eng::Ref<eng::GameObject> _TextCombo_Chain, _TextCombo_Machine, _TextCombo_Human;
  eng::Ref<eng::GameObject> _TextBossAppearCount, _MurderCount, _GuageBossLifeObject;
  eng::Ref<GuageCR> _GuageBossLife;
  eng::Ref<Fukidashi_CollectSceneCR> _Fukidashi;
  eng::Ref<eng::GameObject> _BackButton, _TutrialSkipButton;

  // --- scene flow ---------------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void InitCharactorAppearVariables();
  /// Draws a kind from the table with r in [0, 1] (the schedule's weighted draw).
  static CharactorType DrawKind(const OrderedMap<CharactorType, float>& table, float r);
  /// One spawn attempt of the schedule for a kind (the draw already made):
  /// AppearCharactor, then the pause after a success. Returns AppearCharactor's answer.
  bool SpawnScheduled(CharactorType kind);
  bool AppearCharactor(CharactorType CType);
  /// The share of the capacity the roster takes now.
  int RosterLoad() const;
  void Talk(PageList TalkData);
  void Talk(const std::string& TalkText);
  void BackButton_Appear();
  void BackButton_Hide();
  void BackButtonPushed();
  void TutrialSkipPushed();
  bool TutrialRunning() const;

  // --- messages -------------------------------------------------------------------------
  void FlashWhite() override;
  void CharactorGraped(eng::GameObject* Charactor) override;
  void CharactorGrapIsEnd(eng::GameObject* Charactor, eng::Vec3 TouchPosition) override;
  void DigestionStart(eng::GameObject* Charactor) override;
  void DigestionComplete(eng::GameObject* Charactor) override;
  void AttackToDoor(eng::GameObject* Charactor) override;
  void DestroyedCharactor(eng::GameObject* Charactor) override;
  void GearLaunched(eng::GameObject* Gear) override;
  void Gone(eng::GameObject* Charactor) override;
  void GetBonusParts(BonusPartsType BType, eng::GameObject* Parts) override;
  void GetSpecialItem(PresentType PType) override;
  void Bomb() override;
  void FukidashiSubDisappeared(eng::GameObject* Fukidashi) override;
  void FukidashiPageEnded(const Page& page) override;
  void Thunder(eng::Vec3 Position) override;
  /// The gun's frame: after _GunFireRate seconds it shoots the boss, or the first
  /// living roster member at x <= 0.4.
  void Gun_Action(float dt);

  // --- damage, rewards, door, boss ------------------------------------------------------
  void DamageToCharactor(float DamageValue, eng::GameObject* TargetCharactor);
  void CharactorDamageCommon(eng::GameObject* Target, float DamageValue);
  void PopularityNameCheck(int NewPopularityLevel);
  void BonusPartsCheck(eng::Vec3 position, const CharactorValue& CValue);
  /// The colour the draw r gives (none when r is above every ratio).
  static std::optional<BonusPartsType> BonusPartsFor(float r, const CharactorValue& CValue);
  void BonusParts_Appear(BonusPartsType BType, eng::Vec3 WorldPosition);
  void PresentItem_Appear(PresentType PType, eng::Vec3 WorldPosition);
  float GetComboBonus() const;
  static float ComboBonusFor(int total);
  void DoorDestroyed();
  void BossDestroyCheck();
  void Red_Aleart();
  void SE_Alert();
  void TextWarningAppear();
  void PanelBossInfo_Appear();
  void BossAppear();
  void GuageBossLifeAppear();
  void GuageBossLifeCharge();
  void EventStart_BossAppear_Robot();

  // --- texts ----------------------------------------------------------------------------
  void TextCombo_Update_Common(int NowComboCount, int ShowLimitCount, TextComboCR::TextComboType CType);
  void TextCombo_Disappear_Common(TextComboCR::TextComboType CType);
  void TextComboBonus_Update();
  void TextComboBonus_Disappear();
  void AppearTextValue(eng::GameObject* Parent, eng::Vec2 LocalPosition, int Value);
  void TextBossAppearCount_Update(int BossCount);
  void TextBossCount_Hide();
  void TextPopurarity_Appear();
  void ItemInformation_Appear(PresentType PType);
  void AppearMurderCount(int MurderCount);
  void AppearTextNotice_Common(const eng::Template& PrefabText, eng::GameObject* Target);

  /// Roster member that holds this object (null when it is not in the roster).
  bool InRoster(eng::GameObject* o) const;

 private:
  void TalkPages(PageList TalkData, bool remark);
  void FrameTutrial(float dt);
  void TutrialPageEnded();
  void TutrialTalk(int index);
  void TutrialContinue();
  void TutrialThunderStrike();
  void TutrialDigested();
  void SpawnAttempt();
  void SetDoorGauge();
  void RemoveFromRoster(eng::GameObject* o);
  void LeaveScene();
  eng::GameObject* Canvas() const { return _Canvas.get(); }
  eng::Ref<eng::GameObject>& ComboText(TextComboCR::TextComboType type);
  const eng::Template& ComboTemplate(TextComboCR::TextComboType type) const;
  eng::Vec2 WorldToCanvas(eng::Vec3 world) const;
  void Particle(const eng::Template& t, eng::Vec3 at, float life);
  void Flash(int color);
  bool _leaving = false;
};
