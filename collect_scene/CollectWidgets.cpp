/*
 * Runs the scene's devices, pick-ups, labels and panels, partly by polling time and touch in
 * Update and partly from animation cues. The cue tables tie a name to a method, so animation data
 * can call into a widget. What a widget decides, such as a strike or a taken item, goes through
 * CollectSend to its event receiver, and the effect on the game is left to that receiver.
 * References are tested before use, so a piece that is not wired up is skipped. Label wording is
 * gathered in CollectTexts, and the widgets only put the finished strings on screen.
 */
#include "collect_scene/CollectWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "collect_scene/CollectSceneEvents.h"
#include "data/CharactorValueList.h"
#include "data/Constants.h"
#include "data/DataController.h"
#include "dialogue/FukidashiCR.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AppUtil.h"
#include "services/SoundCR.h"

// --- mouth ----------------------------------------------------------------------

const eng::CueTable<MouthCR>& MouthCR::Cues() {
  // Built on the first call and shared by all mouths. The strings are the keys cues are matched
  // by, so renaming a method is harmless while changing a string cuts off the cue.
  static const eng::CueTable<MouthCR> table{
      {"PakuPaku", &MouthCR::PakuPaku},
      {"PlaySE_Mouth", &MouthCR::PlaySE_Mouth},
      {"Close", &MouthCR::Close},
  };
  return table;
}

void MouthCR::Awake() {
  // An animator assigned beforehand is kept; the object's own is only the fallback.
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}
void MouthCR::Set(int state) {
  if (auto* a = _Animator.get()) a->SetInteger(StringState, state);
}
void MouthCR::Open() { Set(1); }
void MouthCR::Close() { Set(0); }
void MouthCR::PakuPaku() { Set(2); }
void MouthCR::PlaySE_Mouth() {
  if (auto* s = _SC.get()) s->MouthMove();
}
// The state lives in the animator alone and is read back from there. Chewing (2) does not count as
// open, and without an animator the mouth reports closed.
bool MouthCR::IsOpen() const {
  auto* a = _Animator.get();
  return a && a->GetInteger(StringState) == 1;
}

// --- thunder launcher -----------------------------------------------------------

void ThunderLancherMovingCR::Start() {
  DataController& dc = DataController::instance();
  const float move = dc.ThunderMoveSpeed();
  const float charge = dc.ThunderChargeSpeed();
  // World speed per second: a setting of 0 gives 0.25, a setting of 10 gives 0.42. This and the
  // next line replace the defaults in the header.
  _MoveSpeed = move * 0.017f + 0.25f;
  // Energy per second, written so that the divisor is the time in seconds to fill 10000: level 0
  // gives 5000 and 2 s, level 100 gives 10000 and 1 s. The level must stay below 200, where the
  // divisor reaches zero. The 10000 here is separate from _Energy_MaxValue, so change both
  // together.
  _Energy_ChargeRatio = 10000 / (2 - 0.01f * charge);
  eng::Log::Info("ThunderMoveSpeed = " + CollectTexts::General(_MoveSpeed));
  eng::Log::Info("ThunderChargeLeveel = " + CollectTexts::General(charge));
  eng::Log::Info("ThunderChargeRetio = " + CollectTexts::General(_Energy_ChargeRatio));
  ShowEnergy();
}

void ThunderLancherMovingCR::ShowEnergy() {
  // Update caps the energy at the maximum, so the scale runs from 0 to 1: 4000 of 10000 draws the
  // bar at 0.4.
  if (auto* bar = _EnergyBar.get()) bar->transform().localScale.x = _Energy_Now / _Energy_MaxValue;
}

void ThunderLancherMovingCR::Update() {
  const float dt = eng::Time::deltaTime();
  // The cap makes the full state exact, which the comparisons with the maximum below rely on.
  _Energy_Now = std::min(_Energy_MaxValue, _Energy_Now + _Energy_ChargeRatio * dt);
  ShowEnergy();
  if (_Energy_Now >= _Energy_MaxValue) {
    if (auto* r = _ThunderReady.get(); r && !r->IsShowing()) r->Show();
    // _Charged limits the sound to once per filling. A strike empties the energy, the branch below
    // then clears the flag, and the next filling sounds again.
    if (!_Charged) {
      _Charged = true;
      if (auto* s = _SC.get()) s->Charged();
    }
  } else {
    if (auto* r = _ThunderReady.get(); r && r->IsShowing()) r->Hide();
    _Charged = false;
  }

  const TouchInfo phase = AppUtil::GetTouch();
  // In a phase that is none of those below, such as a finger resting still, the last destination
  // stands in for the finger, so the carriage keeps heading there and can still strike.
  float fingerX = _PosX_Destination;
  if (phase == TouchInfo::Began || phase == TouchInfo::Moved) {
    _NowMoving = true;
    fingerX = AppUtil::GetTouchWorldPosition(eng::Camera::main()).x;
    _PosX_Destination = fingerX;
  } else if (phase == TouchInfo::Ended || phase == TouchInfo::Canceled) {
    _NowMoving = false;
    _PosX_Destination = 0;
  }
  // Leaving here also rules out a strike: without a finger down, or with moving forbidden, a full
  // launcher just stays charged. After a release the carriage stops where it is and does not
  // travel to the 0 set above.
  if (!_NowMoving || !_AllowMoving) return;

  const float x = transform().localPosition.x;
  const float step = _MoveSpeed * dt;
  // The step is cut off at the destination so the carriage never swings past it: from 0.10 towards
  // 0.12 with a step of 0.05 it lands on 0.12.
  if (_PosX_Destination > x)
    transform().localPosition.x = std::min(_PosX_Destination, x + step);
  else
    transform().localPosition.x = std::max(_PosX_Destination, x - step);
  // The two gears turn against each other for as long as the finger is down, even when the
  // carriage has already arrived.
  const float turn = _MoveSpeed * 1000 * dt;
  if (auto* g = _Gear_L.get()) g->transform().localRotation += turn;
  if (auto* g = _Gear_S.get()) g->transform().localRotation -= turn;

  // The finger must be within 0.05 of where the carriage stood before this frame's step: at x 0.30
  // a finger at 0.34 fires, one at 0.36 has to wait. Charging and following go on while
  // DisableThunder is set; only the strike is held back.
  if (_Energy_Now >= _Energy_MaxValue && !DisableThunder && fingerX >= x - 0.05f && fingerX <= x + 0.05f) {
    // Emptied before the message goes out, so the receiver already finds the launcher discharged.
    // The energy is spent even when nobody takes the message.
    _Energy_Now = 0;
    ShowEnergy();
    // Read after the step, so the strike falls where the carriage is now, in its parent's
    // coordinates.
    const eng::Vec3 p = transform().localPosition;
    CollectSend<IRecieveThunderEvent>(_EventReceiver.get(), "IReceiveThunderEvent Cant't Handle Event!",
                                      [p](IRecieveThunderEvent& r) { r.Thunder(p); });
  }
}

// --- door -----------------------------------------------------------------------

const eng::CueTable<DoorAnimationCR>& DoorAnimationCR::Cues() {
  static const eng::CueTable<DoorAnimationCR> table{
      {"Particle_YellowSpark", &DoorAnimationCR::Particle_YellowSpark},
  };
  return table;
}

void DoorAnimationCR::Damage() {
  if (auto* a = _Animator.get()) a->SetTrigger(Trigger_Damage);
}

void DoorAnimationCR::ShowLife(float life) {
  auto* sr = _Sprite.get();
  if (!sr) return;
  // Both limits belong to the worse look: exactly 1000 is damaged, exactly 0 is broken.
  const char* name = life <= 0 ? "CollectDoor_Broken" : life <= 1000 ? "CollectDoor_Damaged" : "CollectDoor";
  // The sprite is replaced only when the look changes, so repeated calls at the same stage leave
  // the renderer alone.
  if (!sr->sprite || sr->sprite->name != name) sr->SetSprite(name);
}

void DoorAnimationCR::Particle_YellowSpark() {
  if (auto* p = _Particle_Spark.get()) p->Emit(14);
}

// Each blow adds an entry of its own with its own timer, and a timer removes just one matching
// entry. An attacker added at 0 s and again at 0.5 s therefore stays listed until 1.5 s. The timer
// holds a Ref and not the raw pointer, because the attacker may be destroyed before the second is
// over.
void InvincibleCR::AddInvincibleCharactor(eng::GameObject* Charactor) {
  _ListInvincibleCharactor.emplace_back(Charactor);
  eng::Ref<eng::GameObject> ref(Charactor);
  DelayMethod(_InvincibleTime, [this, ref] {
    auto it = std::find_if(_ListInvincibleCharactor.begin(), _ListInvincibleCharactor.end(),
                           [&](const eng::Ref<eng::GameObject>& r) { return r.get() == ref.get(); });
    if (it != _ListInvincibleCharactor.end()) _ListInvincibleCharactor.erase(it);
  });
  // Attackers that are gone leave the list too.
  std::erase_if(_ListInvincibleCharactor, [](const eng::Ref<eng::GameObject>& r) { return !r; });
}

bool InvincibleCR::IsInvincible(eng::GameObject* Charactor) const {
  // Testing r first keeps entries of destroyed attackers from matching a null Charactor.
  return std::any_of(_ListInvincibleCharactor.begin(), _ListInvincibleCharactor.end(),
                     [&](const eng::Ref<eng::GameObject>& r) { return r && r.get() == Charactor; });
}

// --- pick-ups -------------------------------------------------------------------

void PickUpBase::Awake() {
  if (!_Animator) _Animator = gameObject()->GetComponent<eng::Animator>();
}

void PickUpBase::Update() {
  _Timer += eng::Time::deltaTime();
  // _IsGone lets the trigger fire once. It does not end the waiting, so a touch during the fade
  // still takes the pick-up.
  if (_Timer >= _LifeTime && !_IsGone) {
    _IsGone = true;
    if (auto* a = _Animator.get()) a->SetTrigger("Gone");
  }
  if (!_Waiting) return;
  const TouchInfo phase = AppUtil::GetTouch();
  // Moved counts as well as Began, so sweeping a finger across several pick-ups collects them all
  // without lifting it.
  if (phase != TouchInfo::Began && phase != TouchInfo::Moved) return;
  const eng::Vec3 w = AppUtil::GetTouchWorldPosition(eng::Camera::main());
  // Every collider under the finger counts (the floor or an enemy may lie
  // nearer than the pick-up on the layers it looks at).
  static std::vector<eng::Collider2D*> hits;
  // The tiny radius makes this a point test. The buffer is static and shared by all pick-ups to
  // spare an allocation per query, so its contents are of use only until the next one.
  eng::Physics2D::OverlapCircleNonAlloc({w.x, w.y}, 0.001f, hits, _Mask);
  const bool mine = std::any_of(hits.begin(), hits.end(), [this](eng::Collider2D* c) {
    // A collider may sit on a child object, so the body it is attached to names the owner; a
    // collider without a body stands for its own object.
    eng::GameObject* owner = c->attachedRigidbody() ? c->attachedRigidbody()->gameObject() : c->gameObject();
    return owner == gameObject();
  });
  if (!mine) return;
  // Cleared before Taken, so the item is handed over once, even if the receiver's reaction leads
  // back here. It counts as taken whether or not the message found a receiver.
  _Waiting = false;
  Taken();
  if (auto* a = _Animator.get()) a->SetBool("Show", false);
  // Taken, it no longer falls or rolls while it flies off.
  if (auto* body = gameObject()->GetComponent<eng::Rigidbody2D>()) body->SetSimulated(false);
}

float BonusPartsCR::Value(BonusPartsType type) {
  switch (type) {
    case BonusPartsType::Red: return 10;
    case BonusPartsType::Blue: return 20;
    case BonusPartsType::Yellow: return 30;
    default: return 0;
  }
}

// Called by PickUpBase::Update on the touch that takes the part. The object goes along with the
// kind, so the receiver knows which part it was; a present reports its kind alone.
void BonusPartsCR::Taken() {
  eng::GameObject* self = gameObject();
  const BonusPartsType t = _BType;
  CollectSend<IRecieverBunusPartsEvent>(_EventReceiver.get(), "IRecieverBunusPartsEvent Cant't Handle Event!",
                                        [t, self](IRecieverBunusPartsEvent& r) { r.GetBonusParts(t, self); });
}

void PresentItem_CollectSceneCR::Taken() {
  const PresentType t = PType;
  CollectSend<IReceivePresentItemEvent>(_EventReceiver.get(), "IReceiveSpecialItemEvent Cant't Handle Event!",
                                        [t](IReceivePresentItemEvent& r) { r.GetSpecialItem(t); });
}

// --- her bubble -----------------------------------------------------------------

const eng::CueTable<Fukidashi_CollectSceneCR>& Fukidashi_CollectSceneCR::Cues() {
  static const eng::CueTable<Fukidashi_CollectSceneCR> table{
      {"SendDessappearMessage", &Fukidashi_CollectSceneCR::SendDessappearMessage},
  };
  return table;
}

void Fukidashi_CollectSceneCR::SetPageList(PageList list) {
  auto* f = _FukidashiCR.get();
  // Without a bubble the list is dropped, and no page end will be reported for it.
  if (!f) return;
  f->SetPageList(std::move(list));  // shows the bubble when it is hidden
}

bool Fukidashi_CollectSceneCR::FukidashiIsAlive() const {
  auto* f = _FukidashiCR.get();
  return f && f->FukidashiIsAlive();
}

// Reached through the cue table, so the receiver hears of the disappearance at the moment the
// animation sets, not when hiding begins.
void Fukidashi_CollectSceneCR::SendDessappearMessage() {
  eng::GameObject* self = gameObject();
  CollectSend<IRecieveFukidashiSubEvent>(EventReceiver.get(), "IRecieveFukidashiSubEvent Cant't Handle Event!",
                                         [self](IRecieveFukidashiSubEvent& r) { r.FukidashiSubDisappeared(self); });
}

void Fukidashi_CollectSceneCR::FukidashiPageEnded(const Page& page) {
  // The page can be captured by reference because CollectSend runs the lambda before it returns. A
  // receiver that needs the page later has to copy it.
  CollectSend<IRecieveFukidashiSubEvent>(EventReceiver.get(), "IRecieveFukidashiSubEvent Cant't Handle Event!",
                                         [&page](IRecieveFukidashiSubEvent& r) { r.FukidashiPageEnded(page); });
}

void Fukidashi_CollectSceneCR::FukidashiTextUpdate() {
  if (auto* s = SC.get()) s->Talk();
}

// Only starts the hiding. The scene controller is told separately, by SendDessappearMessage.
void Fukidashi_CollectSceneCR::FukidashiDissapeared() {
  if (auto* a = _Animator.get()) a->SetBool("Show", false);
}

// --- texts ----------------------------------------------------------------------

namespace CollectTexts {

std::string General(float v) {
  char buf[32];
  // Seven significant digits hide the rounding of a float, so 1.3f prints as 1.3, and %g drops
  // trailing zeros, so 3000 has no decimals. From ten million on it changes to exponent form.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

std::string Combo(int count, TextComboCR::TextComboType type) {
  return std::to_string(count) + TextComboCR::Label(type);
}

std::string ComboBonus(float bonus) { return "コンボボーナス x" + General(bonus); }

// std::to_string writes the minus itself, so only the plus has to be added.
std::string Value(int v) { return v >= 0 ? "+" + std::to_string(v) : std::to_string(v); }

std::string BossCount(int rest) { return "ボス出現まで:" + std::to_string(rest); }

std::string Popularity(int level) { return "知名度アップ\n「" + Constants::GetPopularityName(level) + "」"; }

std::string ItemFound(PresentType type) { return "アイテム入手\n「" + Constants::GetPresentItemName(type) + "」"; }

std::string MurderCount(int n) { return "殺人" + std::to_string(n) + "人目"; }

std::string MurderName(int n, const std::string& title) { return "殺人数:" + std::to_string(n) + "人\n" + title; }

// Cuts towards zero and does not round: 12.9 becomes "+12". The plus is fixed, so the value is
// expected to be 0 or more.
std::string Result(float v) { return "+" + std::to_string(static_cast<long long>(std::trunc(v))); }

}  // namespace CollectTexts

std::string TextComboCR::Label(TextComboType type) {
  switch (type) {
    case TextComboType::Chain: return "モグモグコンボ";
    case TextComboType::Maichine: return "モグモグマシンコンボ";
    case TextComboType::Human: return "モグモグニンゲンコンボ";
  }
  // Reached only by a value outside the enum; the combo text is then the bare count.
  return "";
}

int TextComboCR::FontSizeFor(int count) {
  // Three steps, as the count grows: up to 10, up to 30, beyond.
  if (count <= 10) return 34;
  if (count <= 30) return 40;
  return 46;
}

void TextComboCR::UpdateCombo(int ComboCount) {
  if (auto* t = _TextMain.get()) {
    // The size is set again at every count, so a new combo that starts low shrinks the text back.
    t->fontSize = FontSizeFor(ComboCount);
    t->SetText(CollectTexts::Combo(ComboCount, _ComboType));
  }
  if (auto* a = GetAnimator()) a->SetTrigger("CountUp");
}

void TextValue_CollectSceneCR::SetNewValue(int v) {
  auto* t = _TextMain.get();
  if (!t) return;
  t->SetText(CollectTexts::Value(v));
  // Zero goes with the gains, matching the "+0" that CollectTexts::Value writes for it.
  t->color = v >= 0 ? eng::Color{1, 1, 0, 1} : eng::Color{1, 0, 0, 1};
}

const eng::CueTable<InfomationPanelCR>& InfomationPanelCR::Cues() {
  static const eng::CueTable<InfomationPanelCR> table{
      {"TextProgress_Reset", &InfomationPanelCR::TextProgress_Reset},
      {"ForwardTextProgress", &InfomationPanelCR::ForwardTextProgress},
  };
  return table;
}

void InfomationPanelCR::SetAnimatorSpeed(float s) {
  if (auto* a = _Animator.get()) a->speed = s;
}

void InfomationPanelCR::UpdatePanel(const std::string& name, float parts, float meat) {
  if (auto* t = _TextName.get()) t->SetText(name);
  if (auto* t = _TextResult_Parts.get()) t->SetText(CollectTexts::Result(parts));
  if (auto* t = _TextResult_Meat.get()) t->SetText(CollectTexts::Result(meat));
}

void InfomationPanelCR::Show_Progress() {
  if (auto* a = _Animator.get()) a->SetTrigger(Trigger_Progress);
}
void InfomationPanelCR::Show_Result() {
  if (auto* a = _Animator.get()) a->SetTrigger(Trigger_Result);
}

void InfomationPanelCR::TextProgress_Reset() {
  // The arrow starts as "->" and each ForwardTextProgress puts one more dash in front: "-->", then
  // "--->". It grows until this reset, so an animation that repeats has to call the reset first.
  _progress = "->";
  if (auto* t = _TextProgress.get()) t->SetText(_progress);
}

void InfomationPanelCR::ForwardTextProgress() {
  _progress.insert(0, "-");
  if (auto* t = _TextProgress.get()) t->SetText(_progress);
}

// --- boss panel and unlock panel -------------------------------------------------

std::string CharactorFileName(CharactorType type) {
  using C = CharactorType;
  // These are sprite names used as lookup keys. They follow no common pattern, so they are listed
  // one by one and must match the picture data letter for letter. An empty result makes SetPicture
  // build a name from the kind.
  switch (type) {
    case C::Army_Big: return "Army_Grap_03";
    case C::CheapRobot: return "ChearRobot_01";
    case C::CheapRobot_Black: return "CheapRobot_Black_01";
    case C::Crow: return "Crow_01";
    case C::Crow_Black: return "Crow_Black_01";
    case C::Crow_Red: return "Crow_Red_01";
    case C::Gear: return "Gear_Big";
    case C::GoldenMouse: return "WirelessMouse_Gold_01";
    case C::Human_Army: return "Army_Shoot_03";
    case C::Human_Cyborg: return "Cyborg_Beam_06";
    case C::Human_Kamikaze: return "Kamikaze_Run_04";
    case C::Human_Scavenger: return "Scavenger_Down_03";
    case C::WirelessMouse_Black: return "Mouse_Black_01";
    case C::WirelessMouse_Red: return "Red_Mouse_01";
    case C::Robot: return "List_Description_Robot";
    case C::Robot_Red: return "List_Description_Robot_Red";
    case C::Robot_Black: return "List_Description_Robot_Black";
    case C::Tank: return "List_Description_Tank";
    case C::Tank_Black: return "List_Description_Tank_Black";
    case C::Crocodile: return "List_Description_Crocodile";
    case C::Crocodile_Red: return "List_Description_Crocodile_Red";
    case C::Crocodile_Green: return "List_Description_Crocodile_Green";
    case C::WingMan: return "WingMan_01";
    case C::WingMan_Red: return "WingMan_Red_01";
    case C::WingMan_Yellow: return "WingMan_Yellow_02";
    case C::WirelessMouse: return "Normal-01";
    default: return "";
  }
}

namespace {
void SetPicture(eng::Image* img, CharactorType type) {
  if (!img) return;
  std::string name = CharactorFileName(type);
  // Kinds without a picture of their own show their drawing in the field:
  // scrap its first piece, the larger gears themselves.
  if (name.empty()) name = type == CharactorType::Gear_Middle || type == CharactorType::Gear_Big
                               ? ToString(type)
                               : ToString(type) + "_01";
  img->sprite = eng::Sprites::Find(name);
  // The pictures fit into the panel's rectangle with their own proportions instead of being
  // stretched to it.
  img->preserveAspect = true;
}
}  // namespace

const eng::CueTable<BossInfoController>& BossInfoController::Cues() {
  static const eng::CueTable<BossInfoController> table{
      {"ShowDestriptionStart", &BossInfoController::ShowDestriptionStart},
  };
  return table;
}

std::string BossInfoController::Describe(CharactorType type) {
  const CharactorValue v = CharactorValueList::GetCharactorValue(type);
  using CollectTexts::General;
  // General keeps whole numbers short: an HP of 3000 reads "Durability:3000", where std::to_string
  // would add six decimals.
  return "Name:" + v.CharactorName + "\nDurability:" + General(v.HP) + "\nFire Power:" + General(v.Attack) +
         "\nP_Value_1:" + General(v.PresentItemRatio_1) + "\nP_Value_2:" + General(v.PresentItemRatio_2) +
         "\nP_Value_3:" + General(v.PresentItemRatio_3);
}

// Prepares the text and shows the panel with an empty description. The typing begins only when the
// ShowDestriptionStart cue sets Showing, so the counters must be reset here, before it.
void BossInfoController::ShowCharactorInfo(CharactorType type) {
  SetPicture(ImageCharactor.get(), type);
  StringDescription = Describe(type);
  NowCharactorCount = 0;
  _letters = 0;
  // Counts the bytes that begin a letter. In UTF-8 the following bytes of a sequence have 10 as
  // their top bits, which the mask finds: "ボス" is 6 bytes but 2 letters.
  for (unsigned char c : StringDescription)
    if ((c & 0xC0) != 0x80) ++_letters;
  if (auto* t = TextDescription.get()) t->SetText("");
  Show();
}

void BossInfoController::ShowDestriptionStart() {
  Showing = true;
  Show_Counter = 0;
}

void BossInfoController::Update() {
  if (!Showing) return;
  Show_Counter += eng::Time::deltaTime();
  // One letter at most per frame, and the time left over is discarded. With frames of 0.02 s the
  // limit of 0.05 is passed on the third, so a letter comes every 0.06 s.
  if (Show_Counter <= INTERVAL_SHOW) return;
  Show_Counter = 0;
  ++NowCharactorCount;
  // The first NowCharactorCount letters (UTF-8 sequences, not bytes).
  size_t bytes = 0;
  for (int n = 0; bytes < StringDescription.size(); ++bytes) {
    // Stops at the first byte of the letter after the last one wanted, so no sequence is cut in
    // half. For "ボス" with a count of 1, byte 0 raises n to 1, bytes 1 and 2 are skipped, and byte
    // 3 breaks the loop with bytes at 3. When all letters are due, the loop runs to the end.
    if ((static_cast<unsigned char>(StringDescription[bytes]) & 0xC0) != 0x80 && n++ == NowCharactorCount) break;
  }
  if (auto* t = TextDescription.get()) t->SetText(std::string_view(StringDescription).substr(0, bytes));
  if (auto* s = SoundCR_.get()) s->Talk();
  // Line breaks are letters too in this count, so each takes its own interval and its own talk
  // sound.
  if (NowCharactorCount >= _letters) Showing = false;
}

// Only fills in the panel. Unlike ShowCharactorInfo it does not call Show, so the caller has to do
// that.
void PanelCharactorUnlockCR::UpdateCharactorInfo(CharactorType CType) {
  if (auto* t = TextCharactorName.get()) t->SetText(CharactorValueList::GetCharactorValue(CType).CharactorName);
  SetPicture(ImageCharactor.get(), CType);
}
