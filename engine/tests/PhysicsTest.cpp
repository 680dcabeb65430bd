// 2D physics over Box2D: bodies following their objects, contact and trigger
// notifications, the layer matrix, changes made from inside notifications,
// constraints, overlap queries and bodies leaving with their objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tests/AnimAllocationCounter.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Records every notification its object hears.
struct Listener : Component, ICollisionReceiver {
  // Entries are a kind and the other object's name, in order of arrival, so comparing the whole
  // vector checks count, order and partner together.
  std::vector<std::string> heard;
  // A copy of the latest enter, kept so that its contact points can be checked after the steps
  // have run; exits leave it alone.
  Collision2D lastEnter;
  std::function<void(const Collision2D&)> onEnter;
  void OnCollisionEnter2D(const Collision2D& c) override {
    heard.push_back("enter:" + c.gameObject->name);
    lastEnter = c;
    // Runs last, after the event is recorded, so a callback that destroys the other object cannot
    // disturb the entry.
    if (onEnter) onEnter(c);
  }
  void OnCollisionExit2D(const Collision2D& c) override { heard.push_back("exit:" + c.gameObject->name); }
  void OnTriggerEnter2D(Collider2D* other) override { heard.push_back("tenter:" + other->gameObject()->name); }
  void OnTriggerExit2D(Collider2D* other) override { heard.push_back("texit:" + other->gameObject()->name); }
  // Matches whole entries, kind and name, not prefixes.
  int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};

struct PhysicsTest : ::testing::Test {
  Engine engine;

  // Fifty steps make one simulated second, which is how the step counts in the tests turn into
  // fall times.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);  // one fixed step per frame
  }
  // A static floor whose top is at y = 0.
  GameObject* Ground(int layer = 0) {
    auto* g = GameObject::Create("Ground");
    g->layer = layer;
    g->transform().localPosition = {0, -0.5f, 0};
    // With no rigidbody the collider is static. One unit high and centred at -0.5, it spans y from
    // -1 to 0 and x from -10 to 10.
    g->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    return g;
  }
  // Makes a dynamic box half a unit wide and high, so one resting on the floor has its centre at y
  // = 0.25.
  GameObject* Box(const std::string& name, Vec2 at, int layer = 0) {
    auto* o = GameObject::Create(name);
    o->layer = layer;
    o->transform().localPosition = {at.x, at.y, 0};
    o->AddComponent<Rigidbody2D>();
    o->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    return o;
  }
};

TEST_F(PhysicsTest, FallingBodyLandsAndBothObjectsHearOneEnter) {
  auto* ground = Ground();
  auto* groundEar = ground->AddComponent<Listener>();
  auto* box = Box("Box", {0, 2});
  auto* ear = box->AddComponent<Listener>();
  // The fall of 1.75 takes about 0.6 s, or 30 steps. The other 70 are spent at rest, where a
  // repeated enter would show up.
  Steps(100);
  EXPECT_NEAR(box->transform().position().y, 0.25f, 0.03f) << "the object follows its body onto the floor";
  EXPECT_EQ(ear->heard, std::vector<std::string>{"enter:Ground"}) << "one enter per begin, however long it rests";
  EXPECT_EQ(groundEar->heard, std::vector<std::string>{"enter:Box"});
  // Stops the test before contacts[0] is read if there is no contact point.
  ASSERT_GE(ear->lastEnter.contactCount, 1);
  EXPECT_NEAR(ear->lastEnter.contacts[0].normal.y, 1, 1e-3) << "the normal points from the floor to the box";
  EXPECT_NEAR(groundEar->lastEnter.contacts[0].normal.y, -1, 1e-3);
  // The value is the other object's velocity minus the listener's own: 0 - (-5.9) gives about +5.9
  // at landing.
  EXPECT_GT(ear->lastEnter.relativeVelocity.y, 3) << "seen from the falling box, the floor came up at it";
  // Despite its name, otherCollider is the collider on the listener's own side.
  EXPECT_EQ(ear->lastEnter.otherCollider, box->GetComponent<Collider2D>());

  // Moved by code: the body is teleported, the contact ends.
  box->transform().localPosition = {5, 5, 0};
  // One step of gravity moves the box by a few thousandths, so a height above 4.9 means that the
  // new position was kept.
  Steps(1);
  EXPECT_EQ(ear->Count("exit:Ground"), 1);
  EXPECT_GT(box->transform().position().y, 4.9f) << "teleported, not pulled back to the floor";
  EXPECT_NEAR(box->transform().position().x, 5, 1e-4);
}

TEST_F(PhysicsTest, TriggerReportsOverlapOnceAndDoesNotStopTheBody) {
  auto* zone = GameObject::Create("Zone");
  zone->transform().localPosition = {0, 1, 0};
  auto* zoneCol = zone->AddComponent<BoxCollider2D>();
  zoneCol->SetSize({4, 0.5f});
  zoneCol->SetIsTrigger(true);
  auto* zoneEar = zone->AddComponent<Listener>();
  auto* box = Box("Box", {0, 3});
  auto* ear = box->AddComponent<Listener>();
  // In 1.2 s the box falls about 7 units, from 3 to about -4, and so clears the zone, which spans
  // y from 0.75 to 1.25.
  Steps(60);
  EXPECT_LT(box->transform().position().y, 0) << "a trigger does not stop what falls through it";
  EXPECT_EQ(ear->heard, (std::vector<std::string>{"tenter:Zone", "texit:Zone"}));
  EXPECT_EQ(zoneEar->heard, (std::vector<std::string>{"tenter:Box", "texit:Box"}));
}

TEST_F(PhysicsTest, LayerMatrixFiltersContactsAndLayerChangesTakeEffect) {
  constexpr int kFloor = 8, kPassing = 9;
  Physics2D::IgnoreLayerCollision(kFloor, kPassing);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kPassing, kFloor)) << "the matrix is symmetric";
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kFloor, 0));
  Ground(kFloor);
  auto* lands = Box("Lands", {-2, 1}, 0);
  auto* passes = Box("Passes", {2, 1}, kPassing);
  auto* passesEar = passes->AddComponent<Listener>();
  auto* landsEar = lands->AddComponent<Listener>();
  // Long enough for Lands to settle after about 20 steps, while Passes falls far below the floor's
  // underside at -1.
  Steps(60);
  EXPECT_NEAR(lands->transform().position().y, 0.25f, 0.03f);
  EXPECT_LT(passes->transform().position().y, -1) << "layer 9 ignores the floor's layer 8";
  EXPECT_TRUE(passesEar->heard.empty());

  // A resting body moved to the ignored layer drops through, ending its contact.
  lands->layer = kPassing;
  // By now the body has rested for about 0.8 s, long enough for Box2D to put it to sleep, so the
  // layer change has to wake it as well as end the contact.
  Steps(40);
  EXPECT_LT(lands->transform().position().y, -0.5f);
  EXPECT_EQ(landsEar->heard, (std::vector<std::string>{"enter:Ground", "exit:Ground"}));

  // Turning the pair back on catches the next one.
  Physics2D::IgnoreLayerCollision(kFloor, kPassing, false);
  // A new box is needed: the first two have already dropped below the floor and could not land on
  // it again.
  auto* third = Box("Third", {0, 1}, kPassing);
  Steps(60);
  EXPECT_NEAR(third->transform().position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, ChangesMadeInsideNotificationsApplyAfterTheStep) {
  // A receiver that, on landing, destroys what it hit, disables another body,
  // spawns a new body and changes its own: all while Box2D would be locked
  // were this delivered inside the step.
  Ground();
  auto* other = Box("Other", {3, 0.25f});
  auto* box = Box("Box", {0, 1});
  auto* ear = box->AddComponent<Listener>();
  GameObject* spawned = nullptr;
  // The lambda captures the test's locals by reference, so it must not be called once the test
  // body has returned.
  ear->onEnter = [&](const Collision2D& c) {
    // Destruction is put off to the end of the frame, so the floor still exists while the rest of
    // this callback runs.
    GameObject::Destroy(c.gameObject);
    other->SetActive(false);
    spawned = Box("Spawned", {-3, 3});
    // Gravity goes off so that the upward velocity stays at 2. About 40 steps remain after the
    // landing, which lifts the box by 1.6, from 0.25 to about 1.85.
    box->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    box->GetComponent<Rigidbody2D>()->SetVelocity({0, 2});
  };
  Steps(60);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(ear->Count("enter:Ground"), 1);
  EXPECT_GT(box->transform().position().y, 1.5f) << "the velocity set in the notification took effect";
  EXPECT_EQ(GameObject::Find("Ground"), nullptr) << "destroyed at the end of that frame";
  // Spawned at y = 3 with about 40 steps left, the box falls slightly more than 3 units. With the
  // floor still there it would have stopped at 0.25.
  EXPECT_LT(spawned->transform().position().y, 0) << "the spawned body simulates, and the floor is gone";
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0.25f}), nullptr) << "the deactivated body left the world";
}

TEST_F(PhysicsTest, ConstraintsHoldAgainstForcesAndGravity) {
  Ground();
  auto* frozenX = Box("FrozenX", {-3, 0.25f});
  auto* rbX = frozenX->GetComponent<Rigidbody2D>();
  // Constraints are bit flags and can be combined. FrozenY below leaves its rotation free.
  rbX->SetConstraints(FreezePositionX | FreezeRotation);
  auto* frozenY = Box("FrozenY", {3, 2});
  auto* rbY = frozenY->GetComponent<Rigidbody2D>();
  rbY->SetConstraints(FreezePositionY);
  for (int i = 0; i < 50; ++i) {
    // A force lasts one step, so both are applied again on each pass. This one acts at the top of
    // the box, 0.25 above its centre, which gives it a turning effect.
    rbX->AddForceAtPosition({40, 0}, {-3, 0.5f});  // off-centre: would also turn it
    rbY->AddForce({5, 0});
    Steps(1);
  }
  // EXPECT_FLOAT_EQ allows only rounding error, so even a slow drift along a frozen axis fails.
  EXPECT_FLOAT_EQ(frozenX->transform().position().x, -3);
  EXPECT_FLOAT_EQ(frozenX->transform().rotation(), 0);
  EXPECT_FLOAT_EQ(rbX->velocity().x, 0);
  EXPECT_FLOAT_EQ(frozenY->transform().position().y, 2) << "gravity does not pull a Y-frozen body";
  // At unit mass, a force of 5 for one second moves the box about 2.5 units, from 3 to about 5.5.
  EXPECT_GT(frozenY->transform().position().x, 3.5f) << "the free axis still moves";

  // Code may move a frozen body; the constraint holds at the new place.
  frozenX->transform().localPosition = {-1, 0.25f, 0};
  Steps(5);
  EXPECT_FLOAT_EQ(frozenX->transform().position().x, -1);
  // Releasing every constraint lets it go.
  rbY->SetConstraints(RigidbodyConstraintsNone);
  // In 0.4 s the freed box drops about 0.8, from 2 to about 1.2.
  Steps(20);
  EXPECT_LT(frozenY->transform().position().y, 1.8f);
}

TEST_F(PhysicsTest, ForcesUseTheBodyMassAndLastOneStep) {
  // Without gravity, a change of velocity can come only from the forces applied below.
  Physics2D::SetGravity({0, 0});
  auto* o = Box("Mouse", {0, 0});
  auto* rb = o->GetComponent<Rigidbody2D>();
  // Box2D derives mass from shape area and density, and this collider's area is 0.25, so a mass of
  // 1 has to be set on the body explicitly.
  EXPECT_FLOAT_EQ(rb->mass(), 1) << "the mass is the body's, not its collider's area";
  rb->AddForce({80, 30});
  Steps(1);
  // With m = 1, 80 * 0.02 = 1.6 across and 30 * 0.02 = 0.6 up.
  EXPECT_NEAR(rb->velocity().x, 80 * 0.02f, 1e-4) << "a force acts for one fixed step: dv = F dt / m";
  EXPECT_NEAR(rb->velocity().y, 30 * 0.02f, 1e-4);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 80 * 0.02f, 1e-4) << "and is not applied again";
  rb->SetMass(2);
  // 10 / 2 adds 5 to the 0.6 already there, and the result is read without a step in between.
  rb->AddForce({0, 10}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 30 * 0.02f + 5, 1e-4) << "an impulse changes the velocity at once";
}

TEST_F(PhysicsTest, KinematicMovePositionLandsExactlyAndPushes) {
  Physics2D::SetGravity({0, 0});
  auto* pusher = Box("Pusher", {0, 0});
  auto* rb = pusher->GetComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  auto* pushed = Box("Pushed", {1, 0});
  for (int i = 1; i <= 20; ++i) {
    // The target is an absolute position. Each step advances it by 0.05, and the boxes meet when
    // the pusher reaches x = 0.5, halfway through the loop.
    rb->MovePosition({0.05f * i, 0});
    Steps(1);
  }
  // The body must end on the target itself, with no integration error left over from twenty moves.
  EXPECT_FLOAT_EQ(pusher->transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0) << "MovePosition leaves no velocity behind";
  // The pusher's right edge ends at 1.25, so a pushed box clear of it has its centre near 1.5; 1.4
  // leaves room for solver slack.
  EXPECT_GT(pushed->transform().position().x, 1.4f) << "the kinematic body pushed the dynamic one";
}

TEST_F(PhysicsTest, OverlapQueriesHonourMasksDepthAndTriggers) {
  // Builds a circle without a rigidbody. Depth is the object's z, which the physics shapes do not
  // have, so queries must take it from the transform.
  auto make = [](const std::string& name, Vec2 at, float z, int layer, bool trigger) {
    auto* o = GameObject::Create(name);
    o->layer = layer;
    o->transform().localPosition = {at.x, at.y, z};
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    c->SetIsTrigger(trigger);
    return o;
  };
  make("Back", {0, 0}, 5, 0, false);
  make("Front", {0.2f, 0}, -1, 3, false);
  make("Zone", {3, 0}, 0, 4, true);

  auto name = [](Collider2D* c) { return c ? c->gameObject()->name : std::string("none"); };
  // The point is 0.1 from both centres, inside both circles, so depth decides: -1 comes before 5.
  EXPECT_EQ(name(Physics2D::OverlapPoint({0.1f, 0})), "Front") << "lowest z wins";
  EXPECT_EQ(name(Physics2D::OverlapPoint({0.1f, 0}, 1 << 0)), "Back") << "the mask excludes layer 3";
  EXPECT_EQ(name(Physics2D::OverlapPoint({0.1f, 2})), "none");
  EXPECT_EQ(name(Physics2D::OverlapPoint({3, 0})), "Zone") << "triggers are seen by default";
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(name(Physics2D::OverlapPoint({3, 0})), "none");
  // Switched back on because the OverlapCircleAll counts below include the trigger zone.
  Physics2D::SetQueriesHitTriggers(true);

  // The circle covers x from 0.3 to 2.7, reaching Back (up to 0.5), Front (up to 0.7) and Zone
  // (from 2.5). Results come in order of z: -1, 0, 5.
  auto all = Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(name(all[0]), "Front");
  EXPECT_EQ(name(all[2]), "Back");
  // Clearing bit 3 drops Front and leaves Back and Zone.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.2f, LayerMask::AllLayers & ~(1 << 3)).size(), 2u);
  EXPECT_EQ(name(Physics2D::OverlapCircle({1.5f, 0}, 0.3f)), "none") << "nothing within 0.3 of the gap";

  // Moved by code this frame: queries see the new place before any step.
  GameObject::Find("Back")->transform().localPosition = {10, 10, 5};
  EXPECT_EQ(name(Physics2D::OverlapPoint({10, 10})), "Back");

  LayerMask::SetLayerName(3, "Charactor");
  EXPECT_EQ(LayerMask::NameToLayer("Charactor"), 3);
  // An unknown name adds no bit, so the mask is 1 + 8 = 9. The -1 that NameToLayer returns for
  // such a name must not be used as a shift count.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Charactor", "Nope"}), (1 << 0) | (1 << 3));
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
}

TEST_F(PhysicsTest, DestroyedOrDeactivatedObjectsTakeTheirBodiesAlong) {
  Ground();
  auto* shelf = Box("Shelf", {0, 1});
  // Static, so the shelf hangs in the air. Its top is at 1.25, which puts the box above it at 1.5.
  shelf->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  auto* top = Box("Top", {0, 2});
  Steps(60);
  EXPECT_NEAR(top->transform().position().y, 1.5f, 0.03f) << "resting on the shelf";

  // The box has rested long enough to be asleep, so removing the shelf must wake it. The drop of
  // 1.25 then takes about 26 of the 30 steps.
  shelf->SetActive(false);
  Steps(30);
  EXPECT_NEAR(top->transform().position().y, 0.25f, 0.03f) << "the deactivated shelf no longer holds it";
  // Moved while inactive, when it has no body in the world to follow along; activation has to
  // place the body from the transform.
  shelf->transform().localPosition = {4, 0.25f, 0};
  shelf->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({4, 0.25f}), shelf->GetComponent<Collider2D>())
      << "back in the world where its object now is";

  GameObject::Destroy(top);
  // Destruction happens at the end of a frame, so the body may still be found until one has run.
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0.25f}), nullptr) << "a destroyed object's body leaves the world";

  // A rigidbody removed alone leaves its collider behind as a static one.
  auto* lone = Box("Lone", {-4, 0.25f});
  GameObject::DestroyComponent(lone->GetComponent<Rigidbody2D>());
  Steps(2);  // removed at the end of the first frame; the collider stands again by the next step
  auto* col = lone->GetComponent<Collider2D>();
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  EXPECT_TRUE(col->isAttached());
  EXPECT_EQ(Physics2D::OverlapPoint({-4, 0.25f}), col);
}

TEST_F(PhysicsTest, ChildCollidersJoinTheParentBodyAndBothObjectsHear) {
  Ground();
  auto* body = GameObject::Create("Crow");
  body->transform().localPosition = {0, 2, 0};
  auto* bodyEar = body->AddComponent<Listener>();
  auto* feet = GameObject::Create("Feet", body);
  feet->transform().localPosition = {0, -0.5f, 0};
  auto* feetCol = feet->AddComponent<BoxCollider2D>();  // before the rigidbody exists
  // The feet are 0.2 high and centred 0.5 below the parent, so the body stands at 0.5 + 0.1 = 0.6.
  feetCol->SetSize({0.4f, 0.2f});
  auto* feetEar = feet->AddComponent<Listener>();
  auto* rb = body->AddComponent<Rigidbody2D>();
  EXPECT_EQ(feetCol->attachedRigidbody(), rb) << "a rigidbody added later adopts the colliders below it";
  Steps(80);
  EXPECT_NEAR(body->transform().position().y, 0.6f, 0.03f) << "stands on its child collider";
  EXPECT_EQ(bodyEar->heard, std::vector<std::string>{"enter:Ground"});
  // The collider's own object and the object with the rigidbody are both told, once each, about
  // the same contact.
  EXPECT_EQ(feetEar->heard, std::vector<std::string>{"enter:Ground"});

  // Moved under another body, the collider goes with it; the first body is left without feet.
  auto* other = Box("Other", {3, 3});
  feet->SetParent(other);
  // The collider changes bodies during a step, so one has to run before the attachment is checked.
  Steps(1);
  EXPECT_EQ(feetCol->attachedRigidbody(), other->GetComponent<Rigidbody2D>());
  // The first body has no collider left, so it falls straight through the floor.
  Steps(40);
  EXPECT_LT(body->transform().position().y, 0) << "nothing holds the first body up now";
}

TEST_F(PhysicsTest, ConcavePolygonIsOneColliderAndScalingKeepsTheContact) {
  Ground();
  // A "U": two legs that both touch the floor, cut into several pieces.
  auto* u = GameObject::Create("U");
  u->transform().localPosition = {0, 1, 0};
  // Kept upright so that both legs reach the floor together.
  u->AddComponent<Rigidbody2D>()->SetConstraints(FreezeRotation);
  // The legs end at y = 0, the object's origin, so the shape rests at y = 0 and scaling keeps its
  // feet on the floor.
  u->AddComponent<PolygonCollider2D>()->SetPoints(
      {{-1, 0}, {-0.6f, 0}, {-0.6f, 0.6f}, {0.6f, 0.6f}, {0.6f, 0}, {1, 0}, {1, 1}, {-1, 1}});
  auto* ear = u->AddComponent<Listener>();
  Steps(80);
  EXPECT_NEAR(u->transform().position().y, 0, 0.03f);
  // Box2D polygons are convex, so the pieces have contacts of their own; these must be merged into
  // one per pair of colliders.
  EXPECT_EQ(ear->heard, std::vector<std::string>{"enter:Ground"}) << "two touching legs, one Enter";

  // A squash animation rescales the shape every step without ending the contact.
  for (int i = 0; i < 20; ++i) {
    u->transform().localScale = {1 + 0.02f * i, 1 - 0.02f * i, 1};
    Steps(1);
  }
  EXPECT_EQ(ear->heard, std::vector<std::string>{"enter:Ground"});
  Rect b = u->GetComponent<Collider2D>()->bounds();
  // The last pass has i = 19, a scale of 1.38, and the unscaled shape is 2 wide, from -1 to 1.
  EXPECT_NEAR(b.w, 2 * 1.38f, 0.05f) << "the shape follows the scale";

  // Must exist before the call whose message it is to catch.
  LogCapture log;
  u->GetComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}});
  EXPECT_TRUE(log.Contains("PolygonCollider2D on 'U' needs at least 3 points"));
}

TEST_F(PhysicsTest, HoppingCrowdStepsWithoutAllocating) {
  // Forty hopping bodies that land, touch each other and take off again:
  // once warmed up, steps, contacts and their notifications allocate nothing.
  Ground();
  std::vector<Rigidbody2D*> bodies;
  std::vector<Listener*> ears;
  for (int i = 0; i < 40; ++i) {
    // Boxes 0.5 wide are placed 0.25 apart with heights staggered by 0.3, so neighbours overlap at
    // the start and push each other from the first step.
    auto* o = Box("Mouse", {-4.5f + 0.25f * i, 0.5f + 0.3f * (i % 4)});
    ears.push_back(o->AddComponent<Listener>());
    // Reserved up front so that growing the vector is not counted. The entries are short enough
    // for the string's inline buffer in the common standard libraries; a longer object name could
    // allocate.
    ears.back()->heard.reserve(1000);
    bodies.push_back(o->GetComponent<Rigidbody2D>());
  }
  auto heard = [&] {
    size_t n = 0;
    for (auto* e : ears) n += e->heard.size();
    return n;
  };
  auto hop = [&](int step) {
    // A push lasts one step, so each adds 300 * 0.02 = 6 upwards and 0.8 sideways, left for even
    // indices and right for odd ones.
    if (step % 40 == 0)
      for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->AddForce({i % 2 ? 40.f : -40.f, 300});
  };
  // Warm-up with the same motion as the measured run, so that buffers reach their working size.
  // 200 is a multiple of 40, so the hops keep their rhythm into the next loop.
  for (int i = 0; i < 200; ++i) {
    hop(i);
    Steps(1);
  }
  size_t before = heard();
  // Counting starts here, after the setup and warm-up, whose allocations are allowed.
  test::AllocationCounter counter;
  for (int i = 0; i < 200; ++i) {
    hop(i);
    Steps(1);
  }
  EXPECT_EQ(counter.count(), 0u);
  // Guards against an empty pass: a crowd that had gone to sleep would allocate nothing either.
  EXPECT_GT(heard(), before + 100) << "contacts began and ended all along";
}

}  // namespace
