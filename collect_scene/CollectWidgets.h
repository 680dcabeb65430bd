#pragma once
// The devices and small pieces of the collect scene: the stomach's mouth, the
// thunder launcher, the door, the pick-ups, her bubble, and the texts and
// panels the controller puts up.
#include <string>
#include <vector>

#include "data/Enums.h"
#include "dialogue/FukidashiReceiver.h"
#include "dialogue/Page.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/Cue.h"
#include "services/HiddenController.h"

namespace eng {
class Animator;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
class Text;
}  // namespace eng
class FukidashiCR;
class GuageCR;
class SoundCR;

// --- devices --------------------------------------------------------------------

/// The stomach's mouth: "State" 0 closed, 1 open, 2 chewing.
class MouthCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(MouthCR)
 public:
  static constexpr const char* StringState = "State";
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<SoundCR> _SC;
  void Open();
  void Close();
  void PakuPaku();
  void PlaySE_Mouth();
  bool IsOpen() const;
  void Awake() override;

 private:
  void Set(int state);
};

/// The carriage that slides under the finger along the bottom of the field and
/// strikes where the finger is once its energy is full.
class ThunderLancherMovingCR : public eng::Component {
 public:
  eng::Ref<SoundCR> _SC;
  eng::Ref<HiddenController> _ThunderReady;
  eng::Ref<eng::GameObject> _EventReceiver;
  eng::Ref<eng::GameObject> _Gear_L, _Gear_S;
  /// The energy bar under the carriage; its x scale is the share of energy.
  eng::Ref<eng::GameObject> _EnergyBar;
  float _Energy_MaxValue = 10000;
  float _Energy_Now = 0;
  float _Energy_ChargeRatio = 5000;
  float _MoveSpeed = 0.5f;
  bool _AllowMoving = true;
  bool DisableThunder = false;
  bool _Charged = false;
  bool _NowMoving = false;
  float _PosX_Destination = 0;
  void Start() override;
  void Update() override;

 private:
  void ShowEnergy();
};

/// The door's own reactions: its shake on a blow, its look by its life, its sparks.
class DoorAnimationCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(DoorAnimationCR)
 public:
  static constexpr const char* Trigger_Damage = "Damage";
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<eng::SpriteRenderer> _Sprite;
  eng::Ref<eng::ParticleSystem> _Particle_Spark;
  void Damage();
  /// Shows the door intact, damaged (life at most 1000) or broken (no life).
  void ShowLife(float life);
  void Particle_YellowSpark();
};

/// Attackers whose blows the door ignores for the next second.
class InvincibleCR : public eng::Component {
 public:
  static constexpr float _InvincibleTime = 1;
  void AddInvincibleCharactor(eng::GameObject* Charactor);
  bool IsInvincible(eng::GameObject* Charactor) const;

 private:
  std::vector<eng::Ref<eng::GameObject>> _ListInvincibleCharactor;
};

// --- pick-ups -------------------------------------------------------------------

/// What bonus parts and presents share: a life of 10 s, then the "Gone" fade;
/// a touch on it takes it (animator bool "Show" false plays the pick-up).
class PickUpBase : public eng::Component {
 public:
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<eng::GameObject> _EventReceiver;
  float _LifeTime = 10;
  int _Mask = -1;
  bool Waiting() const { return _Waiting; }
  void Awake() override;
  void Update() override;

 protected:
  virtual void Taken() = 0;
  float _Timer = 0;
  bool _IsGone = false;
  bool _Waiting = true;
};

class BonusPartsCR : public PickUpBase {
 public:
  BonusPartsType _BType = BonusPartsType::Red;
  static float Value(BonusPartsType type);

 protected:
  void Taken() override;
};

class PresentItem_CollectSceneCR : public PickUpBase {
 public:
  PresentType PType = PresentType::Count;

 protected:
  void Taken() override;
};

// --- her bubble -----------------------------------------------------------------

/// Wraps her bubble for the collect scene and passes on the page ends and its
/// disappearance.
class Fukidashi_CollectSceneCR : public eng::Component, public eng::ICueReceiver, public IRecieveFukidashiEvent {
  ENG_CUES(Fukidashi_CollectSceneCR)
 public:
  eng::Ref<eng::Animator> _Animator;
  eng::Ref<FukidashiCR> _FukidashiCR;
  eng::Ref<SoundCR> SC;
  eng::Ref<eng::GameObject> EventReceiver;
  void SetPageList(PageList list);
  bool FukidashiIsAlive() const;
  void SendDessappearMessage();
  void FukidashiPageEnded(const Page& page) override;
  void FukidashiNewPageSet(const Page&) override {}
  void FukidashiTextUpdate() override;
  void FukidashiDissapeared() override;
};

// --- texts ----------------------------------------------------------------------

class TextComboCR : public HiddenController {
 public:
  enum class TextComboType { Chain = 0, Maichine = 1, Human = 2 };
  eng::Ref<eng::Text> _TextMain;
  TextComboType _ComboType = TextComboType::Chain;
  static std::string Label(TextComboType type);
  /// Font size for a count (small counts stay small).
  static int FontSizeFor(int count);
  void UpdateCombo(int ComboCount);
};

/// A rising number over a gauge or a pick-up: "+n" in yellow, "-n" in red.
class TextValue_CollectSceneCR : public eng::Component {
 public:
  eng::Ref<eng::Text> _TextMain;
  void SetNewValue(int v);
};

class InfomationPanelCR : public eng::Component, public eng::ICueReceiver {
  ENG_CUES(InfomationPanelCR)
 public:
  eng::Ref<eng::Text> _TextProgress, _TextName, _TextResult_Parts, _TextResult_Meat;
  eng::Ref<eng::Animator> _Animator;
  static constexpr const char* Trigger_Progress = "Progress";
  static constexpr const char* Trigger_Result = "Result";
  void SetAnimatorSpeed(float s);
  void UpdatePanel(const std::string& CharactorName, float PartsValue, float MeatValue);
  void Show_Progress();
  void Show_Result();
  void TextProgress_Reset();
  void ForwardTextProgress();

 private:
  std::string _progress;
};

/// The typed description of a boss as it enters.
class BossInfoController : public HiddenController, public eng::ICueReceiver {
  ENG_CUES(BossInfoController)
 public:
  eng::Ref<eng::Text> TextDescription;
  eng::Ref<eng::Image> ImageCharactor;
  eng::Ref<SoundCR> SoundCR_;
  std::string StringDescription;
  int NowCharactorCount = 0;
  static constexpr float INTERVAL_SHOW = 0.05f;
  float Show_Counter = 0;
  bool Showing = false;
  /// The description of a kind, one item per line.
  static std::string Describe(CharactorType type);
  void ShowCharactorInfo(CharactorType type);
  void ShowDestriptionStart();
  void Update() override;

 private:
  int _letters = 0;  // letters of the whole description
};

/// The panel that announces a kind seen for the first time.
class PanelCharactorUnlockCR : public HiddenController {
 public:
  eng::Ref<eng::Image> ImageCharactor;
  eng::Ref<eng::Text> TextCharactorName;
  void UpdateCharactorInfo(CharactorType CType);
};

/// The picture of a kind in the enemy pictures (empty for kinds without one).
std::string CharactorFileName(CharactorType type);

/// The exact texts of the collect scene's labels.
namespace CollectTexts {
/// "5モグモグコンボ" and the like.
std::string Combo(int count, TextComboCR::TextComboType type);
/// "コンボボーナス x1.3".
std::string ComboBonus(float bonus);
/// "+n" (also for 0) or "-n".
std::string Value(int v);
/// "ボス出現まで:n".
std::string BossCount(int rest);
/// "知名度アップ\n「name」".
std::string Popularity(int level);
/// "アイテム入手\n「name」".
std::string ItemFound(PresentType type);
/// "殺人n人目".
std::string MurderCount(int n);
/// "殺人数:n人\ntitle".
std::string MurderName(int n, const std::string& title);
/// "+n" with the value truncated.
std::string Result(float v);
/// A number in the general decimal format: 3000, 0.05, 1.3.
std::string General(float v);
}  // namespace CollectTexts
