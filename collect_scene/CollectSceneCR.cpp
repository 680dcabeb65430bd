/*
 * Drives the field frame by frame: Start turns saved levels into weapon and stomach values and
 * builds the template maps, then Update clears fallen enemies, steps the tutorial, times her
 * remarks and tries a spawn. A spawn goes from SpawnAttempt through DrawKind and SpawnScheduled to
 * AppearCharactor, which checks the roster's load against the capacity and adds the new object to
 * the roster. The tutorial is a step number, TutrialIndex, moved on by ended pages, thunder
 * strikes, digestion, escapes and the death of the watched enemy. While it runs, _NoCharactor
 * keeps the schedule off and the steps call AppearCharactor themselves. Leaving goes through
 * LeaveScene, whose _leaving flag lets one load through.
 */
#include "collect_scene/CollectSceneCR.h"
#include "collect_scene/Weapons.h"

#include <algorithm>
#include <cmath>

#include "collect_scene/Charactor.h"
#include "collect_scene/EnemyTemplates.h"
#include "data/CharactorValueList.h"
#include "data/CharactorValue_Mono.h"
#include "data/Constants.h"
#include "data/DataController.h"
#include "data/SceneLoader.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"
#include "engine/Engine.h"
#include "engine/TemplateLibrary.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/GuageCR.h"
#include "services/HiddenController.h"
#include "services/SoundCR.h"

namespace {

// Every kind the schedule may spawn, each with a template of the same name.
constexpr CharactorType kSpawnKinds[] = {
    CharactorType::WirelessMouse,    CharactorType::Robot,           CharactorType::Human_Scavenger,
    CharactorType::Human_Army,       CharactorType::Human_Cyborg,    CharactorType::CheapRobot,
    CharactorType::Crocodile,        CharactorType::WingMan,         CharactorType::Human_Kamikaze,
    CharactorType::Tank,             CharactorType::GoldenMouse,     CharactorType::Crow,
    CharactorType::Crow_Black,       CharactorType::Crow_Red,        CharactorType::WirelessMouse_Red,
    CharactorType::WirelessMouse_Black, CharactorType::Robot_Red,    CharactorType::Robot_Black,
    CharactorType::WingMan_Red,      CharactorType::WingMan_Yellow,  CharactorType::Crocodile_Green,
    CharactorType::Crocodile_Red,    CharactorType::Army_Big,        CharactorType::Tank_Black,
    CharactorType::CheapRobot_Black,
};

// Draw orders run 0 ... 99998 and start over.
constexpr int kOrderLimit = 99999;

// Takes null, so the result of a Ref's get() can be passed straight in; a gone object and an
// absent component both give null.
template <class T>
T* Comp(eng::GameObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// Ties the cue names, which are plain strings, to methods. Renaming a method leaves its string as
// it was, so the name used by the animation has to be kept in step by hand.
const eng::CueTable<CollectSceneCR>& CollectSceneCR::Cues() {
  static const eng::CueTable<CollectSceneCR> table{
      {"Red_Aleart", &CollectSceneCR::Red_Aleart},
      {"SE_Alert", &CollectSceneCR::SE_Alert},
      {"TextWarningAppear", &CollectSceneCR::TextWarningAppear},
      {"PanelBossInfo_Appear", &CollectSceneCR::PanelBossInfo_Appear},
      {"BossAppear", &CollectSceneCR::BossAppear},
      {"GuageBossLifeAppear", &CollectSceneCR::GuageBossLifeAppear},
      {"GuageBossLifeCharge", &CollectSceneCR::GuageBossLifeCharge},
      {"EventStart_BossAppear_Robot", &CollectSceneCR::EventStart_BossAppear_Robot},
  };
  return table;
}

// Read from the game flag at each call, not cached: once the flag is added, the tutorial branches
// stop at their next check, even before the scene changes.
bool CollectSceneCR::TutrialRunning() const {
  return !DataController::instance().IsFlagIsOn(GameFlag::Tutrial_CollectScene_End);
}

// --- scene start ------------------------------------------------------------------

void CollectSceneCR::Start() {
  DataController& dc = DataController::instance();
  const int w = eng::Screen::width(), h = eng::Screen::height();
  // A zero height would divide by zero, so the ratio falls back to 1, which counts as a wide
  // screen.
  const float aspect = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1;
  eng::Log::Info("ScreenSize = " + std::to_string(w) + "," + std::to_string(h));
  eng::Log::Info("aspectRatio = " + CollectTexts::General(aspect));
  // Only very tall screens pass: 1080 x 2340 gives about 0.46, while 1080 x 1920 gives 0.56 and
  // keeps the normal camera. BackButton_Appear reads the same flag to lower its button.
  if (aspect <= 0.5f) {
    TatenagaScreen = true;
    if (auto* cam = _Camera.get()) cam->orthographicSize = 1.55f;
  }

  if (auto* sc = _SC.get()) sc->PlayBGM_Nomal();
  eng::Log::Info("NowPopularity = " + CollectTexts::General(dc.Popularity()));

  SetDoorGauge();
  if (auto* g = _Guage_Door.get()) g->SetValueImmediate(dc.DoorLife());
  if (auto* g = _Guage_Parts.get()) g->SetValueImmediate(dc.Parts());
  if (auto* g = _Guage_Meat.get()) g->SetValueImmediate(dc.Meat());

  // The thunder launcher is always in the scene; the other weapons only once bought.
  if (dc.Upgrade_Gun()) {
    _GunPower = dc.Gun_Power() + 50;
    // Seconds between shots, falling in a straight line with the level: 5 at level 0, and 5 - 4.9
    // = 0.1 at the upper limit.
    _GunFireRate = 5 + (-4.9f / Constants::UpperLimit_Gun_FireRate) * dc.Gun_FireRate();
    if (eng::GameObject* g = _PrefabGun.Instantiate(gameObject())) {
      _Gun = g->GetComponent<GunCR>();
      if (auto* gun = _Gun.get()) gun->_SC = _SC;
    }
    eng::Log::Info("GunPower = " + CollectTexts::General(_GunPower));
    eng::Log::Info("GunFireRate = " + CollectTexts::General(_GunFireRate));
  }

  // Level 0 still gives a power of 50. The thresholds below are tested from the highest down, so a
  // power that meets both takes the big values.
  _ThunderPower = dc.ThunderPowerLevel() + 50;
  if (_ThunderPower >= Constants::ThunderBig_Value) {
    _ExplosionRadius_Thunder = 0.1f;
    _ExplosionForce_Thunder = 100;
  } else if (_ThunderPower >= Constants::ThunderMiddle_Value) {
    _ExplosionRadius_Thunder = 0.05f;
    _ExplosionForce_Thunder = 80;
  } else {
    _ExplosionRadius_Thunder = 0.01f;
    _ExplosionForce_Thunder = 60;
  }
  _IbukuroSpeed = 1 + (2 / Constants::UpperLimit_Ibukuro_Speed) * dc.Ibukuro_Speed();
  _IbukuroRatio = 1 + (1 / Constants::UpperLimit_Ibukuro_Ratio) * dc.Ibukuro_Ratio();
  eng::Log::Info("ThunderPower = " + CollectTexts::General(_ThunderPower));
  eng::Log::Info("消化速度 = " + CollectTexts::General(_IbukuroSpeed));
  eng::Log::Info("消化効率 =" + CollectTexts::General(_IbukuroRatio));

  MurderName = Constants::GetMurderName(dc.MurderCount());

  // A kind without a registered template is left out of the map; AppearCharactor then logs a
  // warning and refuses it.
  for (CharactorType kind : kSpawnKinds) {
    const std::string name = EnemyTemplates::TemplateName(kind);
    if (eng::Engine::Current().templates().Has(name)) _DicPrefabCharactors[kind] = eng::Template::Get(name);
  }
  for (int i = 0; i < EnumInfo<PresentType>::Size; ++i) {
    const auto p = static_cast<PresentType>(i);
    const std::string name = EnemyTemplates::PresentTemplateName(p);
    if (eng::Engine::Current().templates().Has(name)) DicPrefabPresentItem[p] = eng::Template::Get(name);
  }

  _PopularityLevel = Constants::GetPopularityLevel(dc.Popularity());
  eng::Log::Info("NowPopularityLevel = " + std::to_string(_PopularityLevel));
  InitCharactorAppearVariables();

  if (!TutrialRunning()) {
    // A forced boss call is used up once. The zero has to be written after
    // InitCharactorAppearVariables, which would otherwise overwrite it with the level's count; at
    // 0 SpawnAttempt draws from the boss table.
    if (dc.BossCallForce()) {
      dc.SetBossCallForce(false);
      _BossAppearCount = 0;
    }
    DelayMethod(1.2f, [this] { BackButton_Appear(); });
  } else {
    // Shuts off only the schedule in Update; the tutorial's own calls to AppearCharactor don't
    // look at this flag.
    _NoCharactor = true;
    TutrialTalk(TutrialIndex);
    if (auto* l = _ThunderLauncher.get()) l->DisableThunder = true;
    // The skip button is offered only after 8 seconds, and not at all if its template isn't set.
    DelayMethod(8, [this] {
      if (!_PrefabButtonTutrialSkip) return;
      eng::GameObject* b = _PrefabButtonTutrialSkip.Instantiate(Canvas());
      _TutrialSkipButton = b;
      if (auto* button = Comp<eng::Button>(b)) button->onClick.AddListener([this] { TutrialSkipPushed(); });
    });
  }
}

void CollectSceneCR::InitCharactorAppearVariables() {
  const int level = Constants::GetPopularityLevel(DataController::instance().Popularity());
  _MaxCharactorWait = Constants::GetMaxCharactorWait(level);
  _BossAppearCount = Constants::GetBossAppearCount(level);
  _DicCharactorType_Side = Constants::GetCharactorList_Side(level);
  _DicCharatcorType_Boss = Constants::GetCharactorList_Boss(level);
}

// --- frame step -------------------------------------------------------------------

void CollectSceneCR::Update() {
  const float dt = eng::Time::deltaTime();
  CollectSceneTimer += dt;

  Outsider_CheckTimer += dt;
  if (Outsider_CheckTimer >= INTERVAL_OUTSIDER_CHECK) {
    Outsider_CheckTimer = 0;
    // Walks from the back so that an erase shifts only entries already visited.
    for (size_t i = _ListCharactorInScene.size(); i-- > 0;) {
      eng::GameObject* o = _ListCharactorInScene[i].get();
      if (!o) {
        _ListCharactorInScene.erase(_ListCharactorInScene.begin() + static_cast<long>(i));
        continue;
      }
      // Enemies that fell out of the field are dropped without going through Gone, so the chain
      // combo and the tutorial step stay as they are.
      if (o->transform().position().y <= UNDERPOSITION_Y_OUTSIDER) {
        _ListCharactorInScene.erase(_ListCharactorInScene.begin() + static_cast<long>(i));
        eng::GameObject::Destroy(o);
      }
    }
  }

  if (TutrialRunning()) FrameTutrial(dt);

  // TalkPages also zeroes this timer, so a random remark needs 30 seconds without any other talk.
  // During the tutorial the timer just wraps round in silence.
  RandomTalkTimer += dt;
  if (RandomTalkTimer >= RandomTalkInterval) {
    if (!TutrialRunning()) {
      Talk(_NowBossType != CharactorType::Count ? TalkDataList::GetBossTalk()
                                                 : TalkDataList::GetRandomTalk_CollectScene());
    }
    RandomTalkTimer = 0;
  }

  if (!_NoCharactor && _CharactorAppearAllowed) SpawnAttempt();
  if (_Gun) Gun_Action(dt);

  // Puts the life gauge away once the boss is dead. Resetting the reference makes this happen
  // once, as the test above the Hide call fails on the next frame.
  if (_NowBossType != CharactorType::Count && _NowBoss) {
    auto* ai = Comp<AI_Base>(_NowBoss.get());
    if (ai && !ai->Alive() && _GuageBossLifeObject) {
      if (auto* h = Comp<HiddenController>(_GuageBossLifeObject.get())) h->Hide();
      _GuageBossLifeObject.reset();
      _GuageBossLife.reset();
    }
  }
}

// Adds up the weights in table order and takes the first kind whose running sum reaches r. With
// weights 0.5, 0.3 and 0.2 and r = 0.6, the sums go 0.5, 0.8, so the second kind is drawn. An
// empty table gives Count, which SpawnAttempt treats as no spawn.
CharactorType CollectSceneCR::DrawKind(const OrderedMap<CharactorType, float>& table, float r) {
  if (table.empty()) return CharactorType::Count;
  float sum = 0;
  CharactorType kind = CharactorType::Count;
  for (const auto& [k, weight] : table) {
    sum += weight;
    if (sum >= r) {
      kind = k;
      break;
    }
  }
  // The sum can end below r, by rounding or because the weights add up to less than 1; the last
  // kind then takes the remainder.
  if (kind == CharactorType::Count) kind = (table.end() - 1)->first;
  return kind;
}

void CollectSceneCR::SpawnAttempt() {
  // The side table is used while the boss count is above 0, the boss table from 0 down.
  const auto& table = _BossAppearCount > 0 ? _DicCharactorType_Side : _DicCharatcorType_Boss;
  const CharactorType kind = DrawKind(table, eng::Random::Range(0.0f, 1.0f));
  if (kind == CharactorType::Count) return;
  SpawnScheduled(kind);
}

// Only a success starts the pause. A refusal leaves _CharactorAppearAllowed set, so the schedule
// draws afresh on the next frame until something fits.
bool CollectSceneCR::SpawnScheduled(CharactorType kind) {
  const bool bossTable = _BossAppearCount <= 0;
  if (!AppearCharactor(kind)) return false;
  if (bossTable) TextBossCount_Hide();
  _CharactorAppearAllowed = false;
  DelayMethod(_CharactorAppearInterval, [this] { _CharactorAppearAllowed = true; });
  return true;
}

// Adds up the catalogue's CharactorWait for the roster; entries whose object is gone, or that lack
// a CharactorValue_Mono, count as nothing.
int CollectSceneCR::RosterLoad() const {
  int load = 0;
  for (const auto& r : _ListCharactorInScene) {
    auto* mono = Comp<CharactorValue_Mono>(r.get());
    if (mono) load += CharactorValueList::GetCharactorValue(mono->_CharactorType).CharactorWait;
  }
  return load;
}

bool CollectSceneCR::AppearCharactor(CharactorType CType) {
  // From the moment a boss is accepted, nothing else may spawn until _NowBossType is back to
  // Count.
  if (_NowBossType != CharactorType::Count) return false;
  const int load = RosterLoad();
  const CharactorValue value = CharactorValueList::GetCharactorValue(CType);
  int wait = value.CharactorWait;
  if (value.ISBoss) {
    // A boss asks for the whole capacity, so it fits only when the load is 0: with a capacity of
    // 10 and a load of 3, 13 > 10 is refused. The music stops even on a refused try, so it is
    // already quiet while the last enemies are cleared.
    wait = _MaxCharactorWait;
    if (auto* sc = _SC.get(); sc && sc->BGMIsPlaying()) sc->StopBGM();
  }
  if (load + wait > _MaxCharactorWait) return false;
  if (value.ISBoss) {
    eng::Log::Info("Boss Appeared.");
    // No object is made here: the trigger starts the entrance animation, and true tells
    // SpawnScheduled that the spawn went through.
    _NowBossType = CType;
    if (auto* a = _Animator.get()) a->SetTrigger("BossAppear");
    return true;
  }
  auto it = _DicPrefabCharactors.find(CType);
  if (it == _DicPrefabCharactors.end()) {
    eng::Log::Warning("No template for " + ToString(CType));
    return false;
  }
  eng::GameObject* o = it->second.Instantiate(nullptr);
  if (!o) return false;
  eng::GameObject* self = gameObject();
  // The receivers must be set on each copy, or its grabs, collisions and animation events would
  // not reach this controller.
  if (auto* g = o->GetComponent<CharactorGrapCR>()) g->_EventReceiver = self;
  if (auto* c = o->GetComponent<CharactorCollisionCR>()) c->_EventReceiver = self;
  if (auto* a = o->GetComponent<CharactorAnimationCR>()) {
    a->_EventReceiver = self;
    a->_SC = _SC.get();
  }
  // Each spawn takes the next draw order, which keeps overlapping enemies from sharing one.
  if (auto* sr = CharactorSprite(o)) sr->sortingOrder = _OrderInLayerController;
  _OrderInLayerController = _OrderInLayerController + 1 >= kOrderLimit ? 0 : _OrderInLayerController + 1;
  _ListCharactorInScene.emplace_back(o);
  eng::Log::Info("Appear " + ToString(CType));

  // FrameTutrial watches this object's life to move on from steps 7 and 12.
  if (TutrialRunning()) {
    Tutrial_Charactor = o;
    if (CType == CharactorType::WirelessMouse)
      if (auto* a = o->GetComponent<CharactorAnimationCR>()) a->NeverDissapear = true;
  }
  // Restarts the normal music if it isn't playing, for instance after a boss attempt stopped it.
  if (auto* sc = _SC.get(); sc && !sc->BGMIsPlaying()) sc->PlayBGM_Nomal();
  return true;
}

// Pass a live object: null would match an entry whose object is already gone.
bool CollectSceneCR::InRoster(eng::GameObject* o) const {
  return std::any_of(_ListCharactorInScene.begin(), _ListCharactorInScene.end(),
                     [o](const eng::Ref<eng::GameObject>& r) { return r.get() == o; });
}

// Also sweeps out entries whose object no longer exists.
void CollectSceneCR::RemoveFromRoster(eng::GameObject* o) {
  std::erase_if(_ListCharactorInScene, [o](const eng::Ref<eng::GameObject>& r) { return !r || r.get() == o; });
}

// An enemy that gets away breaks the chain combo. At tutorial step 14 it also picks the branch at
// 31, where TutrialDigested would have picked 21. Null is accepted and skips only the Destroy.
void CollectSceneCR::Gone(eng::GameObject* Charactor) {
  _Combo_Chain = 0;
  TextCombo_Disappear_Common(TextComboCR::TextComboType::Chain);
  RemoveFromRoster(Charactor);
  if (Charactor) eng::GameObject::Destroy(Charactor);
  if (GetComboBonus() <= 1) TextComboBonus_Disappear();
  if (TutrialRunning() && TutrialIndex == 14) {
    TutrialIndex = 31;
    TutrialTalk(31);
  }
}

// --- talk -------------------------------------------------------------------------

void CollectSceneCR::Talk(PageList TalkData) { TalkPages(std::move(TalkData), false); }

void CollectSceneCR::TalkPages(PageList TalkData, bool remark) {
  Fukidashi_CollectSceneCR* f = _Fukidashi.get();
  // A bubble still alive is reused and given the new pages; otherwise a new one is made and wired
  // to this controller before it gets any pages.
  if (!f || !f->FukidashiIsAlive()) {
    f = nullptr;
    if (eng::GameObject* o = _PrefabFukidshi_CollectScene.Instantiate(Canvas())) {
      f = o->GetComponent<Fukidashi_CollectSceneCR>();
      if (f) {
        f->EventReceiver = gameObject();
        f->SC = _SC.get();
      }
    }
    _Fukidashi = f;
  }
  if (f) {
    // One-line remarks vanish by themselves while play goes on; the
    // tutorial's pages wait for a tap.
    if (auto* b = f->_FukidashiCR.get()) b->AutoClose = remark;
    f->SetPageList(std::move(TalkData));
  }
  RandomTalkTimer = 0;
}

void CollectSceneCR::Talk(const std::string& TalkText) {
  TalkPages(PageList{Page(TalkText, FukidashiEventType::Nothing, FukidashiEventType::Nothing)}, true);
}

void CollectSceneCR::FukidashiSubDisappeared(eng::GameObject* Fukidashi) {
  // Compares first, so a late message from an older bubble doesn't drop the reference to the
  // current one.
  if (_Fukidashi && _Fukidashi->gameObject() == Fukidashi) _Fukidashi.reset();
}

void CollectSceneCR::FukidashiPageEnded(const Page& page) {
  // Only pages marked Tutrial_NextPage advance the tutorial; others can be shown during it without
  // moving the step.
  if (page.AfterEType != FukidashiEventType::Tutrial_NextPage) return;
  if (TutrialRunning()) TutrialPageEnded();
}

// --- tutorial -----------------------------------------------------------------------

void CollectSceneCR::TutrialTalk(int index) {
  eng::Log::Info("Tutrial step " + std::to_string(index));
  // An index without pages says nothing, and the step number stays as it is.
  if (auto pages = TalkDataList::Get_TutrialTalk(index)) Talk(std::move(*pages));
}

void CollectSceneCR::TutrialContinue() {
  // The index is read when the delay ends, so a step changed within that half second is the one
  // spoken.
  DelayMethod(0.5f, [this] { TutrialTalk(TutrialIndex); });
}

// The switch goes by the step just finished, while TutrialIndex already holds the next one. Cases
// that break speak that next step after half a second; steps 4 and 51 return instead, since 4
// waits for practice strikes and 51 leaves the scene.
void CollectSceneCR::TutrialPageEnded() {
  const int old = TutrialIndex;
  Tutrial_RemindTimer = 0;
  TutrialIndex = old + 1;
  auto* launcher = _ThunderLauncher.get();
  switch (old) {
    case 4:
      Tutrial_ThunderPractice = true;
      if (launcher) launcher->DisableThunder = false;
      return;
    case 5:
      if (launcher) launcher->DisableThunder = true;
      DelayMethod(1.2f, [this] { AppearCharactor(CharactorType::WirelessMouse); });
      break;
    case 6:
      DelayMethod(2.2f, [this] {
        // Fetched again when the delay ends, because the pointer taken above may no longer be
        // valid by then.
        if (auto* l = _ThunderLauncher.get()) l->DisableThunder = false;
      });
      break;
    case 9:
      if (launcher) launcher->DisableThunder = true;
      break;
    case 10:
      if (launcher) launcher->DisableThunder = true;
      AppearCharactor(CharactorType::Human_Scavenger);
      break;
    case 11:
      DelayMethod(3, [this] {
        if (auto* l = _ThunderLauncher.get()) l->DisableThunder = false;
      });
      break;
    case 22:
    case 31:
      // Both branches rejoin here: digestion runs 21, 22 and then 50, an escape runs 31 and then
      // 50.
      TutrialIndex = 50;
      break;
    case 51:
      DelayMethod(4, [this] {
        DataController::instance().AddGameFlag(GameFlag::Tutrial_CollectScene_End);
        LeaveScene();
      });
      return;
    default:
      break;
  }
  TutrialContinue();
}

// The first practice strike earns a cheer; the second ends the practice and speaks the step that
// page 4 left waiting, 5. Strikes outside the practice aren't counted.
void CollectSceneCR::TutrialThunderStrike() {
  if (!TutrialRunning() || !Tutrial_ThunderPractice) return;
  ++Tutrial_ThunderCounter;
  if (Tutrial_ThunderCounter == 1) {
    Talk(TalkDataList::Get_TutrialThunderCheer());
  } else if (Tutrial_ThunderCounter >= 2) {
    Tutrial_ThunderPractice = false;
    TutrialTalk(TutrialIndex);
  }
}

// Digestion moves the tutorial only from steps 9 and 14; at any other step it is ignored.
void CollectSceneCR::TutrialDigested() {
  if (!TutrialRunning()) return;
  if (TutrialIndex == 14) {
    TutrialIndex = 21;
    TutrialTalk(21);
  } else if (TutrialIndex == 9) {
    TutrialIndex = 10;
    TutrialTalk(10);
  }
}

void CollectSceneCR::FrameTutrial(float dt) {
  if (Tutrial_ThunderPractice) {
    // This timer serves both reminders, here and at step 7, and each ended page sets it back to 0.
    Tutrial_RemindTimer += dt;
    if (Tutrial_RemindTimer >= 10) {
      Tutrial_RemindTimer = 0;
      TutrialTalk(101);
    }
  }
  if (eng::GameObject* t = Tutrial_Charactor.get()) {
    auto* ai = t->GetComponent<AI_Base>();
    if (ai && !ai->Alive()) {
      if (TutrialIndex == 7) {
        TutrialIndex = 8;
        TutrialTalk(8);
      } else if (TutrialIndex == 12) {
        TutrialIndex = 13;
        TutrialTalk(13);
      }
      // Let go after the death whatever the step, so one death can't advance the tutorial twice.
      Tutrial_Charactor.reset();
    } else if (TutrialIndex == 7) {
      Tutrial_RemindTimer += dt;
      if (Tutrial_RemindTimer >= 10) {
        Tutrial_RemindTimer = 0;
        TutrialTalk(102);
      }
    }
  }
}

void CollectSceneCR::TutrialSkipPushed() {
  if (_leaving) return;
  if (auto* sc = _SC.get()) sc->Button();
  // Sets the same flag as the regular ending, so a skipped tutorial counts as finished.
  DataController::instance().AddGameFlag(GameFlag::Tutrial_CollectScene_End);
  LeaveScene();
}

// --- back button, leaving, pause ------------------------------------------------------

void CollectSceneCR::BackButton_Appear() {
  // Any earlier button is hidden first, so a repeated call doesn't leave two on the canvas.
  if (auto* old = Comp<HiddenController>(_BackButton.get())) old->Hide();
  _BackButton.reset();
  if (!_PrefabBackButton) return;
  eng::GameObject* b = _PrefabBackButton.Instantiate(Canvas());
  if (!b) return;
  if (TatenagaScreen) b->transform().localPosition.y -= 14;
  if (auto* button = b->GetComponent<eng::Button>()) button->onClick.AddListener([this] { BackButtonPushed(); });
  _BackButton = b;
}

void CollectSceneCR::BackButton_Hide() {
  if (auto* h = Comp<HiddenController>(_BackButton.get())) h->Hide();
  _BackButton.reset();
}

void CollectSceneCR::BackButtonPushed() {
  DataController& dc = DataController::instance();
  // No going back once the door has no life left, nor while the scene is already being left.
  if (dc.DoorLife() <= 0 || _leaving) return;
  if (auto* sc = _SC.get()) sc->Button();
  // Only a stay of at least 60 seconds is marked as a return from the collect scene; after 59 the
  // player still leaves and the game is saved, but without the mark.
  if (CollectSceneTimer >= Interval_BackFromCollectSceneEnable) dc.SetFromCollectScene(true);
  dc.SaveGameInfo(true);
  dc.SaveFixedInfo(true);
  LeaveScene();
}

// The back button, the skip button and the tutorial's delayed ending can all get here; the flag
// keeps a second one from loading the main scene again.
void CollectSceneCR::LeaveScene() {
  if (_leaving) return;
  _leaving = true;
  SceneLoader::LoadScene(SceneType::MainScene);
}

void CollectSceneCR::OnApplicationPause(bool paused) {
  // Saves on the way to the background, because a mobile system may end a paused app without
  // further notice.
  if (paused) {
    eng::Log::Info("applicationWillResignActive or onPause");
    DataController& dc = DataController::instance();
    dc.SaveGameInfo(true);
    dc.SaveFixedInfo(true);
  } else {
    eng::Log::Info("applicationDidBecomeActive or onResume");
  }
}
