// The collect scene headless: its start, the spawn schedule and capacity,
// strikes, picking up and digesting, combos and payouts, the door, the boss,
// the way back and the pause.
#include <gtest/gtest.h>

#include "collect_scene/tests/CollectSceneFixture.h"
#include "data/Constants.h"
#include "dialogue/FukidashiCR.h"
#include "dialogue/TalkDataList.h"
#include "engine/anim/AnimationValidator.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "services/GuageCR.h"
#include "services/SoundCR.h"

using namespace collect_test;
using C = CharactorType;

namespace {

// Keeps the fixture's default screen, which the start test expects to count as not tall.
class CollectScene : public CollectSceneFixture {};

// 600 by 1300 gives a width of about 0.46 of the height, clearly under the half at which a screen
// starts to count as very tall.
class CollectSceneTall : public CollectSceneFixture {
 public:
  CollectSceneTall() : CollectSceneFixture(600, 1300) {}
};

// 640 by 1280 is a ratio of exactly 0.5. It pins the boundary: a strict "less than half" check in
// the scene would pass the 600 by 1300 case and fail this one.
class CollectSceneHalf : public CollectSceneFixture {
 public:
  CollectSceneHalf() : CollectSceneFixture(640, 1280) {}
};

// --- the contract with the animation data ---------------------------------------------

TEST_F(CollectScene, EveryCueAndParameterOfTheSceneAndItsTemplatesExists) {
  TutorialDone();
  // Opened before the scene starts so that errors logged while it loads are captured too. The last
  // loop of the test reads them.
  eng::LogCapture log;
  StartScene();
  int checked = 0;
  // The ASSERT inside returns from this lambda only, so an animator without a controller ends the
  // check of that object while the test goes on to the next one.
  auto validate = [&](eng::GameObject* obj, const std::string& what) {
    std::vector<eng::Animator*> animators;
    obj->GetComponentsInChildren(animators, true);
    for (auto* a : animators) {
      ASSERT_TRUE(a->controller()) << what;
      EXPECT_FALSE(a->controller()->empty()) << what << ": " << a->controller()->name << " did not load";
      for (const auto& p : eng::ValidateController(*a->controller(), a->gameObject())) ADD_FAILURE() << what << ": " << p;
      ++checked;
    }
  };
  // What stands in the scene is checked first, then one fresh copy of each template, since enemies
  // and effects made from templates are not among the roots at the start.
  for (auto& root : eng::SceneManager::ActiveScene().roots()) validate(root.get(), root->name);
  for (const std::string& name : CollectSceneBuilder::TemplateNames()) {
    eng::GameObject* copy = eng::Template::Get(name).Instantiate(Cr()->_Canvas.get());
    ASSERT_NE(copy, nullptr) << name;
    validate(copy, name);
  }
  // Guards against an empty pass: if no animators were found, the loops above would have nothing
  // to fail on.
  EXPECT_GE(checked, 40);
  // rfind with position 0 can match only at the very start of the line, so this looks for the
  // prefix "E " and ignores the same letters further in.
  for (const auto& line : log.Lines()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
}

// --- scene start ---------------------------------------------------------------------

TEST_F(CollectScene, StartReadsTheStateAndSetsTheThunderSizeByPower) {
  // The levels sit on both sides of the two steps: 24 and 25 around the first, 49 and 50 around
  // the second. A step moved by one level fails here.
  struct Case {
    float level;
    float radius, force;
  } cases[] = {{24, 0.01f, 60}, {25, 0.05f, 80}, {49, 0.05f, 80}, {50, 0.1f, 100}};
  TutorialDone();
  for (const auto& c : cases) {
    // The setter adds rather than assigns, so the difference is passed. Going from 24 to 25 adds
    // 1.
    Data().AddToThunderPowerLevel(c.level - Data().ThunderPowerLevel());
    StartScene();
    ASSERT_NE(Cr(), nullptr);
    // Strike power is the level plus 50, so level 24 strikes with 74.
    EXPECT_FLOAT_EQ(Cr()->_ThunderPower, c.level + 50);
    EXPECT_FLOAT_EQ(Cr()->_ExplosionRadius_Thunder, c.radius) << "level " << c.level;
    EXPECT_FLOAT_EQ(Cr()->_ExplosionForce_Thunder, c.force) << "level " << c.level;
  }
  // From here on the checks look at the scene of the last case only. None of these values is
  // expected to depend on the thunder level.
  EXPECT_EQ(Cr()->_MaxCharactorWait, Constants::GetMaxCharactorWait(0));
  EXPECT_EQ(Cr()->_BossAppearCount, 15);
  EXPECT_FALSE(Cr()->TatenagaScreen);
  EXPECT_FLOAT_EQ(Cr()->_Camera->orthographicSize, 1.6f);
}

TEST_F(CollectSceneTall, AVeryTallScreenSeesTheFieldCloser) {
  TutorialDone();
  StartScene();
  EXPECT_TRUE(Cr()->TatenagaScreen);
  EXPECT_FLOAT_EQ(Cr()->_Camera->orthographicSize, 1.55f);
}

TEST_F(CollectSceneHalf, AScreenExactlyHalfAsWideAsTallCountsAsVeryTall) {
  TutorialDone();
  StartScene();
  EXPECT_TRUE(Cr()->TatenagaScreen);
}

// --- the schedule --------------------------------------------------------------------

TEST_F(CollectScene, CapacityRefusesASpawnAndTheNextFrameDrawsAgain) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();  // the test spawns by hand
  ASSERT_TRUE(cr->SpawnScheduled(C::WirelessMouse));
  EXPECT_FALSE(cr->_CharactorAppearAllowed) << "a spawn pauses the schedule";
  Seconds(2.1f);
  EXPECT_TRUE(cr->_CharactorAppearAllowed) << "for two seconds";
  ASSERT_TRUE(cr->SpawnScheduled(C::Human_Scavenger));
  // Waits out the pause that the second spawn began. Otherwise the refusal below could not show
  // that the flag stays set.
  Seconds(2.1f);
  // Both kinds have a CharactorWait of 34 in the catalogue, and 34 + 34 = 68.
  EXPECT_EQ(cr->RosterLoad(), 68);
  EXPECT_FALSE(cr->SpawnScheduled(C::WirelessMouse)) << "68 + 34 is over the capacity of 100";
  EXPECT_TRUE(cr->_CharactorAppearAllowed) << "a refusal does not pause the schedule";
  EXPECT_EQ(cr->_ListCharactorInScene.size(), 2u);
  // With the schedule on, it keeps drawing every frame and spawns once there is room.
  cr->_NoCharactor = false;
  // Frees 34 of the load, leaving 34. A kind of 34 then fits (68), while one of 90 does not (124)
  // and has to be drawn again.
  eng::GameObject::Destroy(cr->_ListCharactorInScene[0].get());
  // Two frames are far shorter than the pause after a spawn, so one newcomer at most can arrive
  // and the count below is exact.
  Frames(2);
  // Counts the references that still point to an object, because a destroyed enemy may leave an
  // empty entry in the list.
  int present = 0;
  for (auto& r : cr->_ListCharactorInScene) present += r ? 1 : 0;
  EXPECT_EQ(present, 2) << "the freed place is taken at once";
}

TEST_F(CollectScene, ABossDrawnWhileEnemiesRemainWaitsSilentlyForAnEmptyField) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  ASSERT_TRUE(cr->AppearCharactor(C::WirelessMouse));
  // Zero on the countdown makes a boss due. The mouse spawned above is then the only thing in its
  // way.
  cr->_BossAppearCount = 0;
  // Checked first so that the silence after the refused draw is known to come from that draw.
  ASSERT_TRUE(cr->_SC->BGMIsPlaying());
  EXPECT_FALSE(cr->SpawnScheduled(C::Robot));
  EXPECT_FALSE(cr->_SC->BGMIsPlaying()) << "the music stops at the first boss draw";
  // Count stands for "no boss". The refused draw stops the music but must not mark a boss as in
  // progress, or ordinary spawns would be blocked.
  EXPECT_EQ(cr->_NowBossType, C::Count);
  eng::GameObject::Destroy(cr->_ListCharactorInScene[0].get());
  // No frame runs between the destruction and the next draw, so the test empties the list itself
  // instead of relying on the scene to do it.
  cr->_ListCharactorInScene.clear();
  eng::LogCapture log;
  EXPECT_TRUE(cr->SpawnScheduled(C::Robot));
  EXPECT_TRUE(log.Contains("Boss Appeared."));
  EXPECT_EQ(cr->_NowBossType, C::Robot);
  EXPECT_FALSE(cr->AppearCharactor(C::WirelessMouse)) << "nothing spawns while a boss is in progress";
}

TEST_F(CollectScene, DrawOrdersRunUpTo99998AndStartOver) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  ASSERT_TRUE(cr->AppearCharactor(C::WirelessMouse));
  EXPECT_EQ(CharactorSprite(cr->_ListCharactorInScene.back().get())->sortingOrder, 0);
  // The counter's value is given to the enemy first and moved on afterwards. 99998 is therefore
  // still handed out, and the counter goes back to 0 instead of reaching 99999.
  cr->_OrderInLayerController = 99998;
  ASSERT_TRUE(cr->AppearCharactor(C::WirelessMouse));
  EXPECT_EQ(CharactorSprite(cr->_ListCharactorInScene.back().get())->sortingOrder, 99998);
  EXPECT_EQ(cr->_OrderInLayerController, 0);
}

TEST_F(CollectScene, TheSweepRemovesEnemiesAtOrBelowTheFieldsBottom) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* fallen = SpawnAt(C::WirelessMouse, {0, -1.6f});
  eng::GameObject* above = SpawnAt(C::WirelessMouse, {0.3f, -1.59f});
  // Both bodies are made kinematic and stopped so that gravity cannot carry the upper one over the
  // limit during the wait. Their heights are written again in case they moved after spawning.
  for (auto* o : {fallen, above}) {
    auto* body = o->GetComponent<eng::Rigidbody2D>();
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    body->SetVelocity({0, 0});
    o->transform().localPosition.y = o == fallen ? -1.6f : -1.59f;
  }
  // References are taken while both objects exist. After the sweep the raw pointer to the fallen
  // one must not be used, whereas the reference simply turns false.
  eng::Ref<eng::GameObject> f(fallen), a(above);
  // Restarting the check timer puts one sweep inside the 3.05 seconds that follow, whatever time
  // had already run.
  cr->Outsider_CheckTimer = 0;
  Seconds(3.05f);
  EXPECT_FALSE(f) << "exactly -1.6 counts as fallen out";
  EXPECT_TRUE(a);
  EXPECT_EQ(cr->_ListCharactorInScene.size(), 1u);
}

// --- strikes, damage and rewards ---------------------------------------------------------

TEST_F(CollectScene, AStrikeUnderTheFingerHitsWhatStandsThereAndPutsItDown) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* mouse = SpawnAt(C::WirelessMouse, {0.1f, -0.1f});
  mouse->GetComponent<AI_WirelessMouse>()->SetEnabled(false);  // stays put
  const float before = Data().Popularity();
  cr->Thunder({0.1f, -0.3f, 0});
  // The power here is 51, which leaves 49 of the catalogue's 100 hit points, so one strike is not
  // enough.
  EXPECT_FLOAT_EQ(HP(mouse), 100 - 51);
  EXPECT_TRUE(Alive(mouse));
  Frames(1);
  cr->Thunder({0.1f, -0.3f, 0});
  // 49 - 51 would be -2. Hit points stop at zero.
  EXPECT_FLOAT_EQ(HP(mouse), 0);
  EXPECT_FALSE(Alive(mouse));
  EXPECT_EQ(mouse->layer, LayerName::Charactor_Dead);
  // A downed enemy takes one off the boss countdown, which starts at 15.
  EXPECT_EQ(cr->_BossAppearCount, 14);
  EXPECT_FLOAT_EQ(Data().Popularity(), before + 1);
  // A strike far away misses it.
  eng::GameObject* other = SpawnAt(C::WirelessMouse, {-0.5f, -0.1f});
  // The strike lands 0.9 to the side of the new enemy, so its full 100 hit points show that the
  // distance counts.
  cr->Thunder({0.4f, -0.3f, 0});
  EXPECT_FLOAT_EQ(HP(other), 100);
}

TEST_F(CollectScene, TheLauncherStrikesOnlyWhenChargedAndUnderTheFinger) {
  TutorialDone();
  StartScene();
  auto* tl = Cr()->_ThunderLauncher.get();
  eng::LogCapture log;
  tl->transform().localPosition.x = 0;
  // With a full charge, distance is the only thing that can hold the strike back in the first
  // frame.
  tl->_Energy_Now = tl->_Energy_MaxValue;
  PressWorld({0.3f, 0.2f});
  Frames(1);
  EXPECT_GT(tl->transform().localPosition.x, 0) << "it slides toward the finger";
  EXPECT_FLOAT_EQ(tl->_Energy_Now, tl->_Energy_MaxValue) << "too far away to strike";
  // A drop in energy is the sign of a strike. The wait gives up after 3 seconds, so a launcher
  // that never arrives fails the test instead of hanging it.
  EXPECT_TRUE(RunUntil([&] { return tl->_Energy_Now < tl->_Energy_MaxValue; }, 3)) << "it strikes on arrival";
  EXPECT_NEAR(tl->transform().localPosition.x, 0.3f, 0.06f);
  // Holding an enemy freezes it.
  tl->_AllowMoving = false;
  const float x = tl->transform().localPosition.x;
  MoveWorld({-0.3f, 0.2f});
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(tl->transform().localPosition.x, x);
  Release();
  Frames(1);
}

// --- picking up and digesting -----------------------------------------------------------

class CollectSceneEat : public CollectScene {
 protected:
  // Carries a downed enemy with the finger to `to` and lets go there.
  void Carry(eng::GameObject* o, eng::Vec2 to) {
    const eng::Vec3 p = o->transform().position();
    PressWorld({p.x, p.y});
    // The press gets two frames to take hold of the enemy before the finger starts to move.
    Frames(2);
    // The finger moves in a straight line, one twentieth of the way each frame, because a single
    // jump would not resemble a drag. At the last step t is 1, so it ends exactly on the target.
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      MoveWorld({p.x + (to.x - p.x) * t, p.y + (to.y - p.y) * t});
      Frames(1);
    }
    // The finger rests on the target for three frames, so that the release is judged at the end of
    // the path and not in mid-movement.
    Frames(3);
    Release();
    Frames(1);
  }
  eng::Vec2 Mouth() {
    const eng::Vec3 m = Cr()->_Mouth->transform().position();
    return {m.x, m.y};
  }
};

TEST_F(CollectSceneEat, ADownedEnemyCarriedToTheMouthIsDigestedAndPaysOut) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* mouse = SpawnAt(C::WirelessMouse, {0.2f, -0.1f});
  // Needed before the carry, as a living enemy cannot be picked up.
  KnockDown(mouse);
  Seconds(0.5f);
  const float parts = Data().Parts();
  eng::LogCapture log;
  Carry(mouse, Mouth());
  EXPECT_TRUE(cr->_ThunderLauncher->_AllowMoving) << "letting go frees the launcher";
  EXPECT_TRUE(log.Contains("Drop WirelessMouse"));
  // Taken before digestion destroys the mouse, so that its absence can be tested without touching
  // the raw pointer.
  eng::Ref<eng::GameObject> ref(mouse);
  EXPECT_TRUE(RunUntil([&] { return log.Contains("Digested WirelessMouse"); }, 8));
  Frames(1);
  EXPECT_FALSE(ref) << "a digested enemy is gone";
  // The catalogue pays 20 parts for the mouse. Chain 1 and machine 1 bring no bonus yet, so only
  // the stomach ratio multiplies it.
  EXPECT_NEAR(Data().Parts(), parts + 20 * cr->_IbukuroRatio, 0.01f);
  EXPECT_EQ(cr->_Combo_Chain, 1);
  EXPECT_EQ(cr->_Combo_Machine, 1);
  EXPECT_TRUE(Data().IsUnlockedCharactor(C::WirelessMouse));
  EXPECT_TRUE(cr->_ListCharactorInScene.empty());
}

TEST_F(CollectSceneEat, ALivingEnemyCannotBePickedUpAndALowReleaseDropsItBack) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* mouse = SpawnAt(C::WirelessMouse, {0.2f, -0.1f});
  // With its behaviour off, the mouse cannot hop away from the finger, so a failed grab can only
  // be due to its being alive.
  mouse->GetComponent<AI_WirelessMouse>()->SetEnabled(false);
  PressWorld({0.2f, -0.1f});
  Frames(3);
  EXPECT_FALSE(mouse->GetComponent<CharactorGrapCR>()->NowTouching());
  Release();
  Frames(2);
  KnockDown(mouse);
  Seconds(0.5f);
  eng::LogCapture log;
  const eng::Vec2 m = Mouth();
  // The right column but 0.25 too low. The expected message says that the height is insufficient.
  Carry(mouse, {m.x, m.y - 0.25f});
  EXPECT_TRUE(log.Contains("高さが不十分"));
  // Now the height is right and the drop is 0.15 to the side, which gives the other message, about
  // X being out of range. This also shows that a dropped enemy can be carried again.
  Carry(mouse, {m.x + 0.15f, m.y});
  EXPECT_TRUE(log.Contains("X座標が範囲外"));
  EXPECT_EQ(mouse->layer, LayerName::Charactor_Dead);
}

TEST_F(CollectSceneEat, CombosCountDigestionsAndTheirBonusRaisesThePay) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  // Starting from 9 brings the chain to 10 with a single digestion.
  cr->_Combo_Chain = 9;
  cr->_Combo_Machine = 0;
  eng::GameObject* mouse = SpawnAt(C::WirelessMouse, {0.2f, -0.1f});
  KnockDown(mouse);
  const float parts = Data().Parts();
  cr->DigestionComplete(mouse);
  // Chain 10, machine 1: total 11 gives a bonus of 1.1.
  EXPECT_NEAR(Data().Parts(), parts + 20 * 1.1f * cr->_IbukuroRatio, 0.01f);
  EXPECT_TRUE(cr->_TextCombo_Chain) << "shown from 3";
  EXPECT_FALSE(cr->_TextCombo_Machine) << "a machine combo of 1 shows nothing";
  ASSERT_TRUE(cr->_TextComboBonus);
  EXPECT_TRUE(cr->_TextComboBonus->activeSelf());
  // A person paid in Meat ends the machine combo, counts a kill and names its title.
  eng::GameObject* man = SpawnAt(C::Human_Scavenger, {0.2f, 0});
  KnockDown(man);
  const float meat = Data().Meat();
  cr->DigestionComplete(man);
  EXPECT_EQ(cr->_Combo_Machine, 0);
  EXPECT_EQ(cr->_Combo_Human, 1);
  EXPECT_GT(Data().Meat(), meat);
  EXPECT_EQ(Data().MurderCount(), 1);
  EXPECT_EQ(Data().TotalMurderCount(), 1);
  EXPECT_EQ(cr->MurderName, Constants::GetMurderName(1));
  EXPECT_TRUE(cr->_MurderCount);
  // An enemy that blinks out ends the chain.
  eng::GameObject* third = SpawnAt(C::WirelessMouse, {0.2f, -0.1f});
  // Only the chain is lost when an enemy gets away. It stood above zero after the two digestions.
  cr->Gone(third);
  EXPECT_EQ(cr->_Combo_Chain, 0);
}

TEST_F(CollectSceneEat, WithTheSafetyDeviceFleshIsRenderedIntoPartsAndNobodyDies) {
  TutorialDone();
  Data().SetUpgrade_Safty(true);
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* man = SpawnAt(C::Human_Scavenger, {0.2f, 0});
  KnockDown(man);
  const float parts = Data().Parts(), meat = Data().Meat();
  cr->DigestionComplete(man);
  // The scavenger is worth 0 parts and 20 meat. With the device the meat is paid as parts at a
  // tenth, 2 before the stomach ratio, and the kill count stays at zero.
  EXPECT_NEAR(Data().Parts(), parts + 20 * cr->_IbukuroRatio * 0.1f, 0.01f);
  EXPECT_FLOAT_EQ(Data().Meat(), meat);
  EXPECT_EQ(Data().MurderCount(), 0);
  // The rendered person counts as a machine here, where without the device he would have ended
  // that combo.
  EXPECT_EQ(cr->_Combo_Machine, 1);
  EXPECT_EQ(cr->_Combo_Human, 0);
}

// --- the door ----------------------------------------------------------------------------

TEST_F(CollectScene, AnAttackerLandsOneBlowASecondAndIsPushedBack) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* man = SpawnAt(C::Human_Scavenger, {-0.5f, 0});
  const float life = Data().DoorLife();
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), life - 30);
  Seconds(0.9f);
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), life - 30) << "0.9 s later: still the same blow";
  Seconds(0.2f);
  // The second is counted from the blow that landed. If the refused attempt at 0.9 s restarted the
  // interval, this one would come only 0.2 s later and be refused as well.
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), life - 60) << "1.1 s after the first: a second blow";
  Frames(2);
  EXPECT_GT(man->GetComponent<eng::Rigidbody2D>()->velocity().x, 0) << "pushed away from the door";
  KnockDown(man);
  // Longer than the interval between blows, so the missing damage can only be due to the attacker
  // being down.
  Seconds(1.1f);
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), life - 60) << "a downed attacker does no harm";
}

TEST_F(CollectScene, WhenTheDoorBreaksShesScreamsTheScreenWhitensAndTheLabReturns) {
  TutorialDone();
  // Less than the scavenger's 30 damage, so one blow breaks the door. 20 - 30 is held at 0.
  Data().SetDoorLife(20);
  StartQuiet();
  CollectSceneCR* cr = Cr();
  eng::GameObject* man = SpawnAt(C::Human_Scavenger, {-0.5f, 0});
  cr->AttackToDoor(man);
  EXPECT_FLOAT_EQ(Data().DoorLife(), 0);
  EXPECT_TRUE(Data().GameOvered());
  cr->BackButtonPushed();
  EXPECT_EQ(SceneName(), "CollectScene") << "the back button does nothing once the door is broken";
  Seconds(1.2f);
  EXPECT_NE(Find("WhiteOut"), nullptr);
  Seconds(0.8f);
  EXPECT_EQ(SceneName(), "MainScene");
  EXPECT_FALSE(store_.GetString("GameInfo").empty()) << "the state was saved";
}

// --- the boss ----------------------------------------------------------------------------

TEST_F(CollectScene, TheBossEntersLaunchesGearsFallsAndPaysOut) {
  TutorialDone();
  StartQuiet();
  CollectSceneCR* cr = Cr();
  Seconds(1.5f);
  cr->_BossAppearCount = 0;
  ASSERT_TRUE(cr->SpawnScheduled(C::Robot));
  Seconds(1);
  EXPECT_NE(Find("TextWarning"), nullptr);
  Seconds(1.5f);
  EXPECT_NE(Find("PanelBossInfo"), nullptr);
  // About 7 seconds after the draw in all: the warning is up at 1 s, the information panel at 2.5
  // s, and the robot stands in the field by now.
  Seconds(4.5f);
  ASSERT_TRUE(cr->_NowBoss) << "the robot is in the field";
  EXPECT_FALSE(cr->_BackButton) << "no way back during the fight";
  ASSERT_TRUE(cr->_GuageBossLife);
  Seconds(1);
  EXPECT_FLOAT_EQ(cr->_GuageBossLife->NowValue(), 500);
  // A gear comes every 8 s and rolls to the door.
  eng::LogCapture log;
  const float life = Data().DoorLife();
  EXPECT_TRUE(RunUntil([&] { return Data().DoorLife() < life; }, 15)) << "a gear reaches the door";
  // The 300 is the gear's own attack from the catalogue. The robot's attack is 0, so it does no
  // damage by itself.
  EXPECT_FLOAT_EQ(Data().DoorLife(), life - 300);
  // Strikes on its body bring it down.
  eng::GameObject* boss = cr->_NowBoss.get();
  // The aim is taken from the boss's own hit point object, so the strikes follow wherever its
  // entrance ended.
  const float x = boss->GetComponent<HitPointChecker>()->_NormalPoint.object->transform().position().x + 0.3f;
  // 500 hit points at 51 a strike need ten hits. The limit of 20 leaves room for misses and stops
  // the loop if the boss cannot be hurt.
  for (int i = 0; i < 20 && Alive(boss); ++i) {
    cr->Thunder({x, -0.3f, 0});
    Frames(1);
  }
  EXPECT_FALSE(Alive(boss));
  EXPECT_FALSE(cr->_GuageBossLife) << "its gauge goes";
  EXPECT_EQ(cr->_BossAppearCount, 15) << "the countdown is full again";
  EXPECT_TRUE(RunUntil([&] { return !cr->_NowBoss; }, 4)) << "its fall ends";
  Frames(2);
  int scrap = 0;
  for (auto& root : eng::SceneManager::ActiveScene().roots())
    if (root->name.rfind("Destroyed_", 0) == 0) ++scrap;
  // The terms are the robot's catalogue pieces of Destroyed_1000, _500, _100 and _10 in that
  // order, 9 in all.
  EXPECT_EQ(scrap, 0 + 1 + 3 + 5) << "its scrap";
  EXPECT_TRUE(Data().IsUnlockedCharactor(C::Robot));
  EXPECT_TRUE(cr->_BackButton);
  // The boss type stays set after the fall and goes on blocking spawns until the delay checked
  // below has run out.
  EXPECT_EQ(cr->_NowBossType, C::Robot);
  Seconds(10.1f);
  EXPECT_EQ(cr->_NowBossType, C::Count) << "spawning resumes 10 s after the fall";
}

// --- leaving ---------------------------------------------------------------------------

TEST_F(CollectScene, AVisitOfAMinuteGetsHerGreetingAndShorterOnesDoNot) {
  for (float stay : {59.9f, 60.0f}) {
    TutorialDone();
    StartScene();
    Seconds(1.5f);
    // The timer is set directly instead of playing a whole minute. The two values lie just under
    // the limit and exactly on it.
    Cr()->CollectSceneTimer = stay;
    ASSERT_TRUE(Click("Button_Back"));
    // Read before the main scene starts and takes the mark up.
    EXPECT_EQ(Data().FromCollectScene(), stay >= 60) << stay;
    Frames(2);
    EXPECT_EQ(SceneName(), "MainScene");
  }
}

TEST_F(CollectScene, PausingSavesBothRecords) {
  TutorialDone();
  StartScene();
  Data().SetParts(1234);
  eng::LogCapture log;
  engine_->SetApplicationPaused(true);
  EXPECT_TRUE(log.Contains("applicationWillResignActive or onPause"));
  // The controller is rebuilt from the store, so 1234 can come back only if the pause really wrote
  // it.
  DataController::ResetInstance(store_);
  EXPECT_FLOAT_EQ(DataController::instance().Parts(), 1234) << "read back from the store";
}

}  // namespace
