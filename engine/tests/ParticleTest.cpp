// Particle effects: emission by rate and bursts, the cycle and its end,
// motion in local and world space, change over life, and the reused pool.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

// Drives one particle system on one object through simulated time and checks its live count, its
// positions and the child objects that draw it. A test calls Make, sets the fields before the
// first frame reads them, then lets Run step the engine. Visible looks at the pooled children
// instead of the system's own count, so the two can be checked against each other.
struct ParticleTest : ::testing::Test {
  Engine engine;
  GameObject* obj = GameObject::Create("Sparks");
  ParticleSystem* ps = nullptr;

  ParticleSystem* Make() {
    ps = obj->AddComponent<ParticleSystem>();  // plays on awake, from its first frame
    return ps;
  }
  void Run(float seconds, float dt = 0.02f) {
    // The small margin absorbs rounding in the summed time, which could otherwise add a frame: 0.4
    // s at 0.02 s per frame is 20 frames.
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine.Frame(dt);
  }
  int Visible() const {
    int n = 0;
    // Unused pool entries stay as children with zero alpha, so counting children alone would count
    // the pool.
    for (size_t i = 0; i < obj->ChildCount(); ++i)
      if (obj->Child(i)->GetComponent<SpriteRenderer>()->color.a > 0) ++n;
    return n;
  }
};

TEST_F(ParticleTest, RateAndBurstsEmitThenTheEffectEndsAndRemovesItself) {
  Make();  // playing from here on: what follows is set the way a template builder sets it
  ps->duration = 1;
  // One second at 20 per second plus the burst makes 30 in all. At 0.6 s that is 12 + 10 = 22, and
  // the 5 s lifetime keeps them all alive until emission ends.
  ps->rateOverTime = 20;
  ps->bursts = {{0.5f, 10}};
  ps->startLifetime = 5;
  ps->maxParticles = 100;
  ps->stopAction = ParticleSystem::StopAction::Destroy;
  EXPECT_FALSE(ps->isPlaying()) << "not before its first frame";
  Run(0.4f);
  EXPECT_NEAR(ps->particleCount(), 8, 1) << "20 per second";
  Run(0.2f);
  EXPECT_NEAR(ps->particleCount(), 22, 1) << "plus the burst of 10 at 0.5 s";
  Run(0.6f);
  EXPECT_FALSE(ps->isEmitting()) << "one cycle only";
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_EQ(Visible(), 30) << "each live particle is drawn";
  EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
  // The Ref can still be tested once the object is destroyed; the raw pointer could not.
  Ref<GameObject> alive(obj);
  Run(5.0f);
  EXPECT_FALSE(alive) << "a finished effect with the Destroy stop action removes its object";
}

TEST_F(ParticleTest, PoolIsMadeOnceAndCapsLiveParticles) {
  Make();
  ps->looping = true;
  ps->rateOverTime = 200;
  ps->maxParticles = 15;
  Run(0.5f);
  EXPECT_EQ(ps->particleCount(), 15) << "never more than maxParticles";
  EXPECT_EQ(obj->ChildCount(), 15u);
  Run(3.0f);
  EXPECT_EQ(obj->ChildCount(), 15u) << "the pool is reused across cycles";
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_EQ(Visible(), 0) << "cleared particles are not drawn";
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereEmittedLocalOnesFollow) {
  for (auto space : {ParticleSystem::Space::World, ParticleSystem::Space::Local}) {
    obj->transform().localPosition = {0, 0, 0};
    Make();
    ps->playOnAwake = false;  // set after AddComponent, still in time
    ps->simulationSpace = space;
    // With no start speed only gravity moves the particle. Stepping at 0.02 s lands about 0.1 off
    // the exact 4.905, well inside the tolerance.
    ps->startSpeed = 0;
    ps->startLifetime = 10;
    ps->gravityModifier = 1;
    ps->Emit(1);
    Run(1.0f);
    ASSERT_EQ(ps->particleCount(), 1) << "only the emitted particle: it does not play by itself";
    Vec2 p = ps->ParticlePosition(0);
    EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.25f) << "a second of free fall";
    obj->transform().localPosition = {3, 0, 0};
    // A frame of zero length carries the emitter's move to the drawn child without ageing the
    // particle.
    engine.Frame(0.0f);
    Vec3 drawn = obj->Child(0)->transform().position();
    if (space == ParticleSystem::Space::World)
      EXPECT_NEAR(drawn.x, 0, 1e-3) << "world space: the emitter moved away from its particle";
    else
      EXPECT_NEAR(drawn.x, 3, 1e-3) << "local space: the particle moves with the emitter";
    GameObject::DestroyComponent(ps);
    // Destruction waits for the frame below, so the child count holds still during this loop.
    // Without the cleanup, Child(0) in the next round could be a leftover from this one.
    for (size_t i = 0; i < obj->ChildCount(); ++i) GameObject::Destroy(obj->Child(i));
    engine.Frame(0.0f);
  }
}

TEST_F(ParticleTest, SizeAndColourChangeOverLifeAndGameRandomIsUntouched) {
  Random::Seed(7);
  // The first value after seeding. Had the particles drawn from Random, the final check would get
  // a later value of the sequence.
  float expected = Random::Value();
  Random::Seed(7);
  Make();
  ps->playOnAwake = false;
  ps->startLifetime = 1;
  ps->startSize = 0.5f;
  // A speed range and a spread give the system something to draw at random, without which the last
  // check would prove little.
  ps->startSpeed = MinMax(1, 3);
  ps->spread = 90;
  ps->sizeOverLifetimeEnd = 0;
  ps->colorOverLifetimeEnd = {1, 1, 1, 0};
  ps->Emit(5);
  Run(0.5f);
  auto* r = obj->Child(0)->GetComponent<SpriteRenderer>();
  EXPECT_NEAR(r->color.a, 0.5f, 0.03f) << "halfway through its life, half faded";
  EXPECT_NEAR(obj->Child(0)->transform().localScale.x, 0.25f, 0.02f) << "and half its size";
  EXPECT_EQ(Random::Value(), expected) << "particles draw from their own sequence";
}

}  // namespace
