// The bought weapons in the collect scene: the gun's strength and rate by its
// levels, its target (the boss first, else the first living enemy near the
// door), its damage and push, its turning, and no gun when not bought.
#include <cmath>

#include "collect_scene/Weapons.h"
#include "collect_scene/tests/CollectSceneFixture.h"
#include "data/Constants.h"
#include "engine/physics/Rigidbody2D.h"

using namespace collect_test;
using C = CharactorType;

namespace {

class CollectWeapons : public CollectSceneFixture {
 public:
  void OwnGun(float power, float rate) {
    TutorialDone();
    Data().SetUpgrade_Gun(true);
    Data().SetGun_Power(power);
    Data().SetGun_FireRate(rate);
  }
  GunCR* Gun() { return Cr()->_Gun.get(); }
};

TEST_F(CollectWeapons, NoGunUnlessBought) {
  TutorialDone();
  StartQuiet();
  EXPECT_EQ(Gun(), nullptr);
  EXPECT_EQ(Find("Gun"), nullptr);
  eng::GameObject* e = SpawnAt(C::WirelessMouse, {0.1f, 0.1f});
  ASSERT_NE(e, nullptr);
  const float hp = HP(e);
  Seconds(6);
  if (e && Alive(e)) EXPECT_FLOAT_EQ(HP(e), hp) << "nothing shoots";
}

TEST_F(CollectWeapons, PowerAndRateFollowTheLevelsAndShotsComeAtThatRate) {
  struct Case {
    float level;
  } cases[] = {{1}, {25}, {50}, {99}};
  for (const auto& c : cases) {
    OwnGun(c.level, c.level);
    StartQuiet();
    ASSERT_NE(Gun(), nullptr) << "level " << c.level;
    const float rate = 5 - 4.9f / 99 * c.level;
    EXPECT_FLOAT_EQ(Cr()->_GunPower, c.level + 50);
    EXPECT_NEAR(Cr()->_GunFireRate, rate, 1e-4f);
    // A target stands near the door: a shot per rate period, each taking the power off.
    eng::GameObject* e = SpawnAt(C::Human_Scavenger, {0.0f, 0.2f});
    ASSERT_NE(e, nullptr);
    e->GetComponent<CharactorValue_Mono>()->HP = 1e7f;
    e->GetComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);  // stays in range
    Cr()->_GunTimer = 0;
    const int before = Gun()->Shots;
    const float hp = HP(e);
    const float span = 10;
    Seconds(span);
    const int shots = Gun()->Shots - before;
    int period = 0;  // frames from one shot to the next, the timer summed as the scene does
    for (float t = 0; t < Cr()->_GunFireRate; t += kDt) ++period;
    const int expected = static_cast<int>(span / (period * kDt));
    EXPECT_NEAR(shots, expected, 1) << "level " << c.level;
    EXPECT_NEAR(hp - HP(e), shots * (c.level + 50), 1) << "every shot hurts by the power";
  }
}

TEST_F(CollectWeapons, TheGunWaitsForATargetNearTheDoorAndTurnsToIt) {
  OwnGun(99, 99);
  StartQuiet();
  eng::GameObject* far = SpawnAt(C::WirelessMouse, {0.9f, 0.6f});
  ASSERT_NE(far, nullptr);
  far->GetComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Static);
  Seconds(1);
  EXPECT_EQ(Gun()->Shots, 0) << "nobody at x <= 0.4";
  EXPECT_GT(Cr()->_GunTimer, Cr()->_GunFireRate) << "the shot waits";
  eng::GameObject* near = SpawnAt(C::WirelessMouse, {0.2f, 0.6f});
  ASSERT_NE(near, nullptr);
  EXPECT_EQ(Gun()->Shots, 1) << "the first frame it is there";
  EXPECT_EQ(Gun()->_NowTarget.get(), near);
  // The body turns 5 degrees a physics step until it is within 8 degrees of its target.
  Seconds(1);
  if (Gun()->_NowTarget) {
    eng::GameObject* body = Gun()->_Gun_Main.get();
    const float a = GunCR::GetAim(body->transform().position(), Gun()->_NowTarget->transform().position());
    EXPECT_LE(std::fabs(GunCR::Wrap(a - body->transform().localRotation)), 8 + 5);
  }
  EXPECT_FLOAT_EQ(GunCR::Wrap(190), -170);
  EXPECT_FLOAT_EQ(GunCR::Wrap(-180), 180);
  EXPECT_FLOAT_EQ(GunCR::GetAim({0, 0, 0}, {0, 1, 0}), 90);
}

TEST_F(CollectWeapons, TheBossIsShotFirst) {
  OwnGun(1, 1);
  StartQuiet();
  CollectSceneCR* cr = Cr();
  Seconds(1.5f);
  cr->_BossAppearCount = 0;
  ASSERT_TRUE(cr->SpawnScheduled(C::Robot));
  ASSERT_TRUE(RunUntil([&] { return cr->_NowBoss && cr->_GuageBossLife; }, 12));
  Seconds(1);
  eng::GameObject* boss = cr->_NowBoss.get();
  eng::GameObject* e = SpawnAt(C::WirelessMouse, {0.1f, 0.6f});
  const float bossHp = HP(boss);
  const float hp = e ? HP(e) : 0;
  cr->_GunTimer = cr->_GunFireRate;
  Frames(1);
  EXPECT_FLOAT_EQ(HP(boss), bossHp - 51) << "the boss takes the shot";
  EXPECT_EQ(Gun()->_NowTarget.get(), boss);
  if (e) EXPECT_FLOAT_EQ(HP(e), hp) << "the other enemy is spared while the boss stands";
}

}  // namespace
