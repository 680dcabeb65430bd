// The object model and frame loop: order of callbacks, continuations,
// destruction while iterating, scene loads and the fixed-step clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using namespace eng;

namespace {

// Drives the object model one Engine::Frame at a time and checks what each frame did. Recorder
// components write "tag:callback" strings through this pointer into the fixture's vector, and some
// tests push hook and continuation entries into the same vector, so a single list shows the order
// across components and stages. Other tests count steps, watch Ref handles or capture the log of
// refused calls. The ownership test nests its own engines instead of using the fixture, and the
// random test needs none.
std::vector<std::string>* g_events = nullptr;

// Log uses g_events without a check, so an EventsHolder must be alive for as long as a Recorder
// can get a callback, OnDestroy included.
struct Recorder : Component {
  std::string tag;
  explicit Recorder(std::string t) : tag(std::move(t)) {}
  void Log(const std::string& what) { g_events->push_back(tag + ":" + what); }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void OnDisable() override { Log("OnDisable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("Fixed"); }
  void Update() override { Log("Update"); }
  void OnDestroy() override { Log("OnDestroy"); }
};

// Only one holder may live at a time, since the destructor clears the shared pointer whichever
// holder set it.
struct EventsHolder {
  std::vector<std::string> events;
  EventsHolder() { g_events = &events; }
  ~EventsHolder() { g_events = nullptr; }
};

// The engine is declared after the events so that it is torn down first.
struct EngineTest : ::testing::Test, EventsHolder {
  Engine engine;
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
};

TEST_F(EngineTest, CallbacksComeInFrameOrder) {
  engine.AddHook(Stage::Input, [&] { events.push_back("input"); });
  engine.AddHook(Stage::FixedStep, [&] { events.push_back("physics"); });
  engine.AddHook(Stage::Animate, [&] { events.push_back("animate"); });
  engine.AddHook(Stage::Layout, [&] { events.push_back("layout"); });
  engine.AddHook(Stage::Render, [&] { events.push_back("render"); });
  auto* o = GameObject::Create("A");
  auto* r = o->AddComponent<Recorder>("a");
  // A delay of zero still waits its turn: it runs after Update in the same frame, not inside this
  // call.
  r->DelayMethod(0, [&] { events.push_back("delay"); });
  // 0.02 s is exactly one fixed step, so "physics" is expected once per frame.
  engine.Frame(0.02f);
  std::vector<std::string> want = {"a:Awake", "a:OnEnable", "input", "physics", "a:Start",
                                   "a:Update", "delay", "animate", "layout", "render"};
  EXPECT_EQ(events, want) << "first frame: a component starts after the fixed steps of its first frame";
  // With the setup entries gone, the second frame shows the steady order: FixedUpdate now comes,
  // before the physics hook, and Start does not come again.
  events.clear();
  engine.Frame(0.02f);
  want = {"input", "a:Fixed", "physics", "a:Update", "animate", "layout", "render"};
  EXPECT_EQ(events, want);
}

TEST_F(EngineTest, FixedStepsFollowTheScaledClockAndCatchUpIsBounded) {
  int steps = 0;
  engine.AddHook(Stage::FixedStep, [&] { ++steps; });
  // A single 1/60 s frame is shorter than a step, so reaching 50 needs the unused time to be
  // carried from frame to frame.
  Frames(60, 1.0f / 60);  // one second
  EXPECT_EQ(steps, 50) << "0.02 s steps over one second of 1/60 frames";
  steps = 0;
  Time::SetTimeScale(10);
  // The scaled frame is 0.1667 s; eight steps use 0.16 s and about 0.0067 s stays owed.
  engine.Frame(1.0f / 60);
  EXPECT_EQ(steps, 8) << "ten times faster: 1/6 s owed, 8 whole steps";
  steps = 0;
  Time::SetTimeScale(1);
  // Unclamped, 5 s would owe 250 steps. The accepted 16 or 17 cover 0.32 to 0.34 s, and the range
  // leaves room for the part step still owed from before.
  engine.Frame(5.0f);  // a stalled frame
  EXPECT_LE(steps, 17) << "a slow frame is clamped, so the catch-up is bounded";
  EXPECT_GE(steps, 16);
}

TEST_F(EngineTest, DelayMethodRunsOnceOnScaledTimeAndDiesWithItsOwner) {
  auto* o = GameObject::Create("A");
  auto* keeper = o->AddComponent<Recorder>("k");
  auto* other = GameObject::Create("B")->AddComponent<Recorder>("o");
  int runs = 0, orphan = 0;
  keeper->DelayMethod(0.5f, [&] { ++runs; });
  // Due at the same moment as the keeper's, so the only difference between the two is that this
  // owner is destroyed first.
  other->DelayMethod(0.5f, [&] { ++orphan; });
  Frames(20);  // 0.333 s
  EXPECT_EQ(runs, 0);
  GameObject::Destroy(other->gameObject());
  // Now 40 frames, or 0.667 s, have passed, so both delays of 0.5 s would be due.
  Frames(20);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(orphan, 0) << "a continuation must die with the component that started it";
  Frames(60);
  EXPECT_EQ(runs, 1) << "runs once";
  Time::SetTimeScale(0);
  // Started while the clock stands still: 60 frames add no scaled time, and the 10 frames after
  // the scale returns to 1 add 0.167 s, enough for the 0.1 s delay.
  keeper->DelayMethod(0.1f, [&] { ++runs; });
  Frames(60);
  EXPECT_EQ(runs, 1) << "a paused clock holds continuations";
  Time::SetTimeScale(1);
  Frames(10);
  EXPECT_EQ(runs, 2);
}

TEST_F(EngineTest, ContinuationsRunInDueOrderAndNestedOnesWait) {
  auto* c = GameObject::Create("A")->AddComponent<Recorder>("a");
  std::vector<int> order;
  // The later one is registered first, so the expected order can come only from the due times.
  c->DelayMethod(0.03f, [&] { order.push_back(2); });
  c->DelayMethod(0.01f, [&] {
    order.push_back(1);
    // Added while continuations are being run. Though due at once, it must wait for the next
    // frame; otherwise a continuation that restarts itself with no delay could keep a frame from
    // ending.
    c->DelayMethod(0, [&] { order.push_back(3); });
  });
  // 0.05 s passes both due times in one frame, so the two must be sorted within it.
  engine.Frame(0.05f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  engine.Frame(0.01f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

// Asks for destruction from inside Update, while the engine is going through components. The
// victim is held by Ref, which turns false once the object is gone, so later updates do not use a
// dead pointer.
struct Killer : Component {
  Ref<GameObject> victim;
  bool selfToo = false;
  void Update() override {
    if (victim) GameObject::Destroy(victim.get());
    if (selfToo) GameObject::Destroy(gameObject());
    // Creating during iteration must be safe as well.
    GameObject::Create("spawned")->AddComponent<Recorder>("s");
  }
};

TEST_F(EngineTest, DestructionDuringIterationIsDeferredAndSafe) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  // The recorder sits on a child of the victim, so the test also shows that destroying a parent
  // takes its children along.
  auto* child = GameObject::Create("Child", b);
  child->AddComponent<Recorder>("child");
  auto* k = a->AddComponent<Killer>();
  k->victim = b;
  k->selfToo = true;
  // Plain pointers would dangle after the frame; Refs can still be asked whether their objects
  // exist.
  Ref<GameObject> refB = b, refA = a;
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(refB) << "destroyed at the end of the frame";
  EXPECT_FALSE(refA);
  EXPECT_NE(std::find(events.begin(), events.end(), "child:OnDestroy"), events.end());
  EXPECT_EQ(std::count(events.begin(), events.end(), "child:Update"), 1)
      << "destruction requested in a frame still lets the rest of that frame run";
  // The spawned object outlives the one that made it.
  EXPECT_NE(GameObject::Find("spawned"), nullptr);
}

// Leaves something behind on its own object as it goes (a last effect, a sound).
struct LeavesAComponent : Component {
  void OnDestroy() override { gameObject()->AddComponent<Recorder>("left"); }
};

TEST_F(EngineTest, AComponentAddedWhileItsObjectIsDestroyedIsDestroyedToo) {
  // Destroying the whole object must also take the Recorder added during its OnDestroy. Destroying
  // only the component leaves the object alive, and the late Recorder stays on it, so no OnDestroy
  // is logged for it.
  for (bool whole : {true, false}) {
    events.clear();
    auto* o = GameObject::Create("Dying");
    auto* c = o->AddComponent<LeavesAComponent>();
    Ref<GameObject> ref = o;
    if (whole)
      GameObject::Destroy(o);
    else
      GameObject::DestroyComponent(c);
    // Both kinds of destruction are only requested above; they are carried out by the end of this
    // frame.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(std::count(events.begin(), events.end(), "left:OnDestroy"), whole ? 1 : 0) << whole;
    EXPECT_EQ(static_cast<bool>(ref), !whole);
  }
}

TEST_F(EngineTest, InactiveObjectsDoNotUpdateAndEnableEventsFollowTheHierarchy) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent);
  child->AddComponent<Recorder>("c");
  // Uses up Awake, the first OnEnable and Start, so that the lists below hold only what SetActive
  // causes.
  engine.Frame(0.01f);
  events.clear();
  parent->SetActive(false);
  engine.Frame(0.01f);
  // The child is switched off through its parent, and the frame that followed added no Update.
  EXPECT_EQ(events, (std::vector<std::string>{"c:OnDisable"}));
  EXPECT_EQ(GameObject::Find("C"), nullptr) << "Find sees only active objects";
  EXPECT_EQ(parent->FindPath("C"), child) << "paths find inactive children too";
  events.clear();
  parent->SetActive(true);
  // Checked without a frame: OnEnable comes from within SetActive, and Awake is not repeated.
  EXPECT_EQ(events, (std::vector<std::string>{"c:OnEnable"}));
}

TEST_F(EngineTest, SceneLoadsReplaceTheSceneAndKeepSurvivors) {
  int built = 0;
  SceneManager::Register("First", [&](Scene&) {
    ++built;
    GameObject::Create("FirstObject")->AddComponent<Recorder>("f");
  });
  SceneManager::Register("Second", [&](Scene&) { GameObject::Create("SecondObject"); });
  SceneManager::LoadScene("First");
  engine.Frame(0.01f);
  ASSERT_EQ(SceneManager::ActiveScene().name(), "First");
  auto* keeper = GameObject::Create("Keeper");
  auto* kr = keeper->AddComponent<Recorder>("keep");
  SceneManager::DontDestroyOnLoad(keeper);
  int late = 0;
  // Due 0.1 s on, well after the load: the loading frame adds 0.01 s and the ten frames after it
  // 0.167 s.
  kr->DelayMethod(0.1f, [&] { ++late; });
  SceneManager::LoadScene("Second");
  EXPECT_EQ(SceneManager::ActiveScene().name(), "First") << "loads happen at the end of the frame";
  engine.Frame(0.01f);
  EXPECT_EQ(SceneManager::ActiveScene().name(), "Second");
  EXPECT_EQ(GameObject::Find("FirstObject"), nullptr);
  EXPECT_NE(GameObject::Find("SecondObject"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
  Frames(10);
  EXPECT_EQ(late, 1) << "a kept component's continuations survive the load";

  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  // The unknown name is looked up only when the queued load is carried out, so a frame must run
  // before the checks.
  engine.Frame(0.01f);
  EXPECT_EQ(SceneManager::ActiveScene().name(), "Second") << "an unknown scene leaves the current one";
  EXPECT_EQ(log.Count("Nowhere"), 1);
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacementAndRefusesCycles) {
  auto* a = GameObject::Create("A");
  a->transform().localPosition = {2, 3, 0};
  a->transform().localScale = {2, 2, 1};
  auto* b = GameObject::Create("B");
  b->transform().localPosition = {4, 5, 0};
  // The local values are worked out anew to hold the world placement: x becomes (4 - 2) / 2 = 1,
  // and scale 1 under a parent of scale 2 becomes 0.5.
  b->SetParent(a);
  EXPECT_NEAR(b->transform().position().x, 4, 1e-5);
  EXPECT_NEAR(b->transform().localPosition.x, 1, 1e-5);
  EXPECT_NEAR(b->transform().localScale.x, 0.5f, 1e-5);
  LogCapture log;
  // B is already under A, so this would close a loop; the call is refused, logged once, and A
  // stays a root.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(log.Count("descendant"), 1);
  EXPECT_EQ(SceneManager::ActiveScene().FindPath("A/B"), b);
}

TEST_F(EngineTest, TemplatesBuildFreshCopies) {
  // The builder runs anew for each Instantiate and must return the root it made under the given
  // parent.
  Template::Register("Panel", [](GameObject* parent) {
    auto* root = GameObject::Create("Panel", parent);
    GameObject::Create("Button_OK", root);
    return root;
  });
  auto* canvas = GameObject::Create("Canvas");
  Template t = Template::Get("Panel");
  auto* one = t.Instantiate(canvas);
  auto* two = t.Instantiate(canvas);
  EXPECT_NE(one, two);
  EXPECT_EQ(canvas->ChildCount(), 2u);
  // The children differ as well, so the copies share no part of the built tree.
  EXPECT_NE(one->FindPath("Button_OK"), two->FindPath("Button_OK"));
  LogCapture log;
  EXPECT_EQ(Template::Get("Missing").Instantiate(), nullptr);
  // The lookup and the attempt to instantiate together leave two lines with the name, and the
  // result is null rather than a crash.
  EXPECT_EQ(log.Count("Missing"), 2);
}

struct PauseWatcher : Component {
  std::vector<bool> seen;
  void OnApplicationPause(bool p) override { seen.push_back(p); }
};

TEST_F(EngineTest, ApplicationPauseReachesActiveComponentsOnce) {
  auto* w = GameObject::Create("W")->AddComponent<PauseWatcher>();
  auto* off = GameObject::Create("Off");
  auto* hidden = off->AddComponent<PauseWatcher>();
  off->SetActive(false);
  engine.SetApplicationPaused(true);
  // A repeated state is not sent again, so the watcher sees one true and one false from three
  // calls.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(hidden->seen.empty());
}

// Every subsystem belongs to its engine: a second engine (current while it
// lives) sees nothing of the first, the first finds its own state whole
// again afterwards, and one made after both are gone starts clean. This is
// what lets each test make a fresh engine and reset nothing else.
TEST(EngineOwnershipTest, AnEngineSharesNoSubsystemStateWithAnother) {
  Log::SetEchoToStderr(false);
  Screen::SetSize(720, 1280);
  // A snapshot of one value or more from each subsystem, so that two engines can be compared field
  // by field.
  struct Seen {
    size_t cameras, sprites, canvases, layers, animators;
    bool ignores, held;
    long steps;
  };
  // Most of these come from static calls that answer for the current engine and not for e, so pass
  // only the engine that is current.
  auto seen = [](Engine& e) {
    return Seen{Camera::all().size(),      SpriteRenderer::all().size(), Canvas::all().size(),
                SortingLayers::names().size(), e.animators().size(),   Physics2D::GetIgnoreLayerCollision(1, 2),
                Input::GetMouseButton(0),  e.physics().stepCount()};
  };
  // Changes nearly everything a snapshot reads. The pointer is pressed and never released, so the
  // button stays held, and the one 0.02 s frame runs exactly one physics step.
  auto dirty = [](Engine& e) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    GameObject::Create("Canvas")->AddComponent<Canvas>();
    SortingLayers::Set({"Back", "Default", "Front"});
    Physics2D::IgnoreLayerCollision(1, 2, true);
    auto* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>();
    body->AddComponent<BoxCollider2D>();
    Input::InjectPointerDown({10, 10});
    e.Frame(0.02f);
  };
  {
    Engine first;
    dirty(first);
    Seen a = seen(first);
    // These prove that the changes took hold; without them, the clean values seen later in the
    // second engine would show nothing.
    ASSERT_EQ(a.cameras, 1u);
    ASSERT_EQ(a.sprites, 1u);
    ASSERT_EQ(a.canvases, 1u);
    ASSERT_EQ(a.layers, 3u);
    ASSERT_TRUE(a.ignores);
    ASSERT_TRUE(a.held);
    ASSERT_EQ(a.steps, 1);
    {
      Engine second;
      Seen b = seen(second);
      EXPECT_EQ(b.cameras + b.sprites + b.canvases + b.animators, 0u) << "no object of the first engine is listed";
      EXPECT_EQ(b.layers, 1u) << "sorting layers start as Default alone";
      EXPECT_FALSE(b.ignores) << "the collision matrix starts full";
      EXPECT_FALSE(b.held) << "no input carried over";
      EXPECT_EQ(b.steps, 0);
      EXPECT_NE(&first.physics(), &second.physics());
      // The second engine is changed too, so a shared registry would show here: the first would
      // then count two cameras instead of one.
      dirty(second);
    }
    Seen again = seen(first);
    EXPECT_EQ(again.cameras, 1u) << "the first engine is current again, its registries whole";
    EXPECT_EQ(again.layers, 3u);
    EXPECT_TRUE(again.held);
  }
  Engine third;
  Seen c = seen(third);
  EXPECT_EQ(c.cameras + c.sprites + c.canvases, 0u);
  EXPECT_EQ(c.layers, 1u);
  EXPECT_FALSE(c.ignores);
  EXPECT_FALSE(c.held);
}

TEST(RandomTest, DrawRules) {
  Random::Seed(7);
  bool sawA = false;
  // Many draws, so that a wrong bound would almost surely show; sawA also proves that the lower
  // end can come up.
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "the upper end of an integer draw is never drawn";
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    sawA |= v == 0;
  }
  EXPECT_TRUE(sawA);
  // With equal ends there is no value below the upper one, and the draw returns the bound itself.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  float a = Random::Value();
  Random::Seed(42);
  EXPECT_EQ(a, Random::Value()) << "the same seed gives the same draws";
}

}  // namespace
