// Animation: clips sampled onto their targets, state machines with
// parameters, triggers, exit times and Any State, events that call cues at
// the right moments exactly once, the JSON format and the validator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationValidator.h"
#include "engine/anim/Animator.h"
#include "engine/tests/AnimAllocationCounter.h"

using namespace eng;

namespace {

// A component that offers cues and takes keyed colour, sprite and fill; it
// writes every call into a shared list ("Hit@0.50" = cue Hit at state time 0.5).
struct Probe : Component, ICueReceiver, IAnimatable {
  ENG_CUES(Probe)
 public:
  // Not owned. While it is null, Note records nothing.
  std::vector<std::string>* calls = nullptr;
  Animator* watch = nullptr;  // whose state time the calls note
  Color color;
  float fill = 1;
  std::string sprite;
  int spriteWrites = 0;
  std::function<void()> onHit;

  // Adds the watched animator's state time, rounded to two decimals, when `watch` is set. Tests
  // that care only about which cues ran, and in what order, set `watch` to null so that the texts
  // stay bare.
  void Note(std::string what) {
    if (!calls) return;
    if (watch) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "@%.2f", watch->normalizedTime());
      what += buf;
    }
    calls->push_back(std::move(what));
  }
  // The note is written before the callback runs, because the callback may deactivate the object
  // or change the animator's state, and the recorded time has to be the one at which the cue
  // fired.
  void Hit() {
    Note("Hit");
    if (onHit) onHit();
  }
  // Registered as the cue "Start"; the underscore is not part of the cue's name.
  void Start_() { Note("Start"); }
  void End() { Note("End"); }
  void Count(int n) { Note("Count" + std::to_string(n)); }
  // Notes tenths as a whole number, which keeps float formatting out of the expected text: 0.5
  // becomes "Scale5".
  void Scale(float f) { Note("Scale" + std::to_string(static_cast<int>(f * 10))); }
  void Say(std::string_view s) { Note("Say:" + std::string(s)); }
  // Records nothing and so builds no string. The allocation test uses it to fire an event whose
  // cue adds no allocation of its own.
  void Quiet() {}

  void SetAnimColor(const Color& c) override { color = c; }
  Color GetAnimColor() const override { return color; }
  // Counts every write, including one that repeats the current name, so a test can tell a
  // redundant write from none at all.
  void SetAnimSprite(std::string_view name) override {
    sprite = name;
    ++spriteWrites;
  }
  void SetAnimFill(float f) override { fill = f; }
  float GetAnimFill() const override { return fill; }
};

const CueTable<Probe>& Probe::Cues() {
  // Built on the first call and kept for the rest of the program, so derived tables can hold its
  // address.
  static const CueTable<Probe> table{
      {"Hit", &Probe::Hit},     {"Start", &Probe::Start_}, {"End", &Probe::End},    {"Count", &Probe::Count},
      {"Scale", &Probe::Scale}, {"Say", &Probe::Say},      {"Quiet", &Probe::Quiet},
  };
  return table;
}

// A derived receiver adds its own cue and keeps its base's.
struct LoudProbe : Probe {
  ENG_CUES(LoudProbe)
 public:
  void Shout() { Note("Shout"); }
};

const CueTable<LoudProbe>& LoudProbe::Cues() {
  // The second argument links the base's table, which is how an event aimed at a LoudProbe still
  // finds "Count" although this table lists only "Shout".
  static const CueTable<LoudProbe> table({{"Shout", &LoudProbe::Shout}}, &Probe::Cues());
  return table;
}

// A panel of the show/hide kind: its hide animation ends with a cue that removes it.
struct Panel : Probe {
  ENG_CUES(Panel)
 public:
  // The call is noted before the destruction is requested, while the component is certainly still
  // there to write it.
  void DestroySelf() {
    Note("DestroySelf");
    GameObject::Destroy(gameObject());
  }
  void SE(std::string_view name) { Note("SE:" + std::string(name)); }
};

const CueTable<Panel>& Panel::Cues() {
  static const CueTable<Panel> table({{"DestroySelf", &Panel::DestroySelf}, {"SE", &Panel::SE}}, &Probe::Cues());
  return table;
}

std::shared_ptr<AnimationClip> Clip(float length, bool loop) {
  return std::make_shared<AnimationClip>("test", length, loop);
}

// `calls` is declared before `engine` and is therefore destroyed after it, so the pointer the
// probes hold stays valid while the engine is torn down. Keep this order when adding members.
struct AnimTest : ::testing::Test {
  std::vector<std::string> calls;
  Engine engine;
  GameObject* obj = nullptr;
  Probe* probe = nullptr;
  Animator* anim = nullptr;

  // The log echo is turned off because many tests provoke warnings on purpose, and the library is
  // cleared so that nothing loaded by an earlier test is shared with this one.
  void SetUp() override {
    Log::SetEchoToStderr(false);
    AnimationLibrary::Clear();
    obj = GameObject::Create("Obj");
    probe = obj->AddComponent<Probe>();
    probe->calls = &calls;
    anim = obj->AddComponent<Animator>();
    probe->watch = anim;
  }
  void TearDown() override { Log::SetEchoToStderr(true); }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  /// Runs a controller of one state playing the clip.
  void PlayOnly(std::shared_ptr<AnimationClip> clip) {
    ControllerBuilder b("c");
    // The first state declared is the entry state, so the clip starts playing with the first frame
    // and needs no parameter or transition.
    b.State("S", std::move(clip));
    anim->SetController(b.Build());
  }
  /// A clip of 1 s with the cues Start, Hit and End at 0, 0.5 and 1.
  static std::shared_ptr<AnimationClip> StartHitEnd(bool loop) {
    auto clip = Clip(1, loop);
    // The events are added out of time order, so the tests that use this clip also depend on
    // events firing by time rather than by insertion.
    clip->Event(1, "End");
    clip->Event(0, "Start");
    clip->Event(0.5f, "Hit");
    return clip;
  }
  int Calls(const std::string& prefix) const {
    int n = 0;
    for (auto& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

// ---- curves

TEST(AnimCurveTest, InterpolationsSampleAtTheirShapes) {
  // All cases run from 0 to 10 over one second. The ease shapes are cubic: ease-out at 0.5 gives
  // 10 * (1 - 0.5^3) = 8.75, ease-in gives 10 * 0.5^3 = 1.25, and ease-in-out at 0.25 gives 10 * 4
  // * 0.25^3 = 0.625.
  struct Case {
    Interp interp;
    float t;
    float want;
  } cases[] = {
      {Interp::Linear, 0.25f, 2.5f},  {Interp::Linear, 1.0f, 10},       {Interp::Step, 0.99f, 0},
      {Interp::EaseOut, 0.5f, 8.75f}, {Interp::EaseIn, 0.5f, 1.25f},    {Interp::EaseInOut, 0.25f, 0.625f},
      {Interp::EaseInOut, 0.5f, 5},   {Interp::EaseInOut, 0.75f, 9.375f},
  };
  for (const Case& c : cases) {
    AnimCurve curve("", AnimProperty::LocalPositionX);
    // The interpolation belongs to the key that opens a segment, so it is set on the first key;
    // the last key has no segment after it to shape.
    curve.Key(0, 0.0f, c.interp).Key(1, 10.0f);
    // No case expects -1, so a Sample that wrote nothing would fail instead of passing on a
    // leftover value.
    float v = -1;
    curve.Sample(c.t, &v);
    EXPECT_NEAR(v, c.want, 1e-4) << InterpName(c.interp) << " at " << c.t;
  }
  AnimCurve curve("", AnimProperty::LocalPositionX);
  // Sorted, the keys are 1 at 0.5 s, 5 at 1 s and 9 at 2 s. Time 0.75 lies half way along the
  // first segment, which gives 3.
  curve.Key(1, 5.0f).Key(0.5f, 1.0f).Key(2, 9.0f);  // added out of order
  float v = 0;
  curve.Sample(0, &v);
  EXPECT_EQ(v, 1) << "before the first key holds the first value";
  curve.Sample(0.75f, &v);
  EXPECT_NEAR(v, 3, 1e-5) << "keys are kept sorted by time";
  curve.Sample(5, &v);
  EXPECT_EQ(v, 9) << "after the last key holds the last value";
}

TEST_F(AnimTest, ClipsKeyTransformColourFillAndEaseOnTheirTargets) {
  auto* child = GameObject::Create("Child", obj);
  auto* childProbe = child->AddComponent<Probe>();
  auto clip = Clip(1, false);
  clip->Curve("", AnimProperty::LocalPosition).Key(0, Vec2{0, 0}).Key(1, Vec2{4, 8});
  clip->Curve("", AnimProperty::LocalScaleY).Key(0, 1.0f).Key(1, 3.0f);
  clip->Curve("", AnimProperty::Rotation).Key(0, 0.0f).Key(1, 90.0f);
  // Half the time leaves 1/8 of an ease-out's distance, so from -3 to 0 the value at 0.5 s is
  // -0.375, not the -1.5 of a linear curve.
  clip->Curve("Child", AnimProperty::LocalPositionY).Key(0, -3.0f, Interp::EaseOut).Key(1, 0.0f);
  clip->Curve("Child", AnimProperty::Color).Key(0, Color{1, 0, 0, 0}).Key(1, Color{1, 0, 0, 1});
  clip->Curve("", AnimProperty::ColorA).Key(0, 0.0f).Key(1, 1.0f);
  clip->Curve("", AnimProperty::Fill).Key(0, 0.0f).Key(1, 1.0f);
  // The alpha curve targets this colour. Starting with distinct channels shows that keying one
  // channel reads the colour back and replaces just that part.
  probe->color = {0.2f, 0.4f, 0.6f, 1};
  PlayOnly(clip);

  // Five frames reach 0.5 s, the middle of the clip, so each linear curve should stand half way
  // between its keys: x at 2, y at 4, scale at 2 and rotation at 45.
  Frames(5, 0.1f);
  EXPECT_NEAR(obj->transform().localPosition.x, 2, 1e-5);
  EXPECT_NEAR(obj->transform().localPosition.y, 4, 1e-5);
  EXPECT_NEAR(obj->transform().localScale.y, 2, 1e-5);
  EXPECT_NEAR(obj->transform().localRotation, 45, 1e-4);
  EXPECT_NEAR(child->transform().localPosition.y, -3 * 0.125f, 1e-5) << "ease-out covers 7/8 by half time";
  EXPECT_NEAR(childProbe->color.a, 0.5f, 1e-5);
  EXPECT_NEAR(probe->color.a, 0.5f, 1e-5);
  EXPECT_NEAR(probe->color.g, 0.4f, 1e-6) << "an alpha curve leaves the other channels";
  EXPECT_NEAR(probe->fill, 0.5f, 1e-5);
  // This brings the time to 1.2 s. The clip must first write its final values and only then stop,
  // which is why the next two checks compare exactly.
  Frames(7, 0.1f);
  EXPECT_EQ(obj->transform().localPosition.x, 4) << "a finished clip rests on its last key";
  EXPECT_EQ(child->transform().localPosition.y, 0);
  obj->transform().localPosition.x = 7;
  engine.Frame(0.1f);
  EXPECT_EQ(obj->transform().localPosition.x, 7) << "a finished clip no longer writes, so code may move it";
}

TEST_F(AnimTest, ActiveAndSpriteKeysStepAndWriteOnlyOnChange) {
  // The animator sits on the parent, so it keeps running while this child is inactive and can
  // switch it on again when the loop restarts.
  auto* child = GameObject::Create("Face", obj);
  auto* face = child->AddComponent<Probe>();
  auto clip = Clip(1, true);
  clip->Curve("Face", AnimProperty::Sprite).Key(0, "Face_Smile").Key(0.5f, "Face_Cry");
  clip->Curve("Face", AnimProperty::Active).Key(0, 1.0f).Key(0.75f, 0.0f);
  PlayOnly(clip);

  engine.Frame(0.1f);
  EXPECT_EQ(face->sprite, "Face_Smile");
  EXPECT_TRUE(child->activeSelf());
  Frames(3, 0.1f);  // 0.4
  EXPECT_EQ(face->spriteWrites, 1) << "a step key is written when it changes, not every frame";
  engine.Frame(0.2f);  // 0.6
  EXPECT_EQ(face->sprite, "Face_Cry");
  engine.Frame(0.2f);  // 0.8
  EXPECT_FALSE(child->activeSelf());
  engine.Frame(0.3f);  // 1.1: the loop starts over
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(face->sprite, "Face_Smile");
  // The three writes are Smile at the start, Cry after 0.5 s, and Smile again when the loop wraps
  // at 1 s.
  EXPECT_EQ(face->spriteWrites, 3);
}

// ---- state machines

TEST_F(AnimTest, ConditionsCompareTheirParameters) {
  struct Case {
    AnimParamType type;
    ConditionOp op;
    float threshold;
    float value;
    bool moves;
  } cases[] = {
      {AnimParamType::Int, ConditionOp::Equals, 999, 999, true},  {AnimParamType::Int, ConditionOp::Equals, 999, 12, false},
      {AnimParamType::Int, ConditionOp::NotEqual, 3, 4, true},    {AnimParamType::Int, ConditionOp::NotEqual, 3, 3, false},
      {AnimParamType::Int, ConditionOp::Greater, 3, 4, true},     {AnimParamType::Int, ConditionOp::Greater, 3, 3, false},
      {AnimParamType::Int, ConditionOp::Less, 3, 2, true},        {AnimParamType::Int, ConditionOp::Less, 3, 3, false},
      {AnimParamType::Bool, ConditionOp::True, 0, 1, true},       {AnimParamType::Bool, ConditionOp::True, 0, 0, false},
      {AnimParamType::Bool, ConditionOp::False, 0, 0, true},      {AnimParamType::Bool, ConditionOp::False, 0, 1, false},
      {AnimParamType::Float, ConditionOp::Greater, 0.5f, 0.6f, true}, {AnimParamType::Float, ConditionOp::Less, 0.5f, 0.6f, false},
  };
  // Each case installs a new controller on the same animator, which also starts it again in "A",
  // so no case depends on where the previous one ended.
  for (const Case& c : cases) {
    ControllerBuilder b("c");
    if (c.type == AnimParamType::Int) b.Int("P");
    // The default is the opposite of what the condition wants. Without it, a False condition would
    // already hold before SetBool ran, and the case could pass without the value having been set.
    if (c.type == AnimParamType::Bool) b.Bool("P", c.op == ConditionOp::True ? false : true);
    if (c.type == AnimParamType::Float) b.Float("P");
    b.State("A").State("B");
    b.Transition("A", "B").When("P", c.op, c.threshold);
    anim->SetController(b.Build());
    if (c.type == AnimParamType::Int) anim->SetInteger("P", static_cast<int>(c.value));
    if (c.type == AnimParamType::Bool) anim->SetBool("P", c.value != 0);
    if (c.type == AnimParamType::Float) anim->SetFloat("P", c.value);
    engine.Frame(0.1f);
    EXPECT_EQ(anim->IsInState("B"), c.moves)
        << AnimParamTypeName(c.type) << " " << ConditionOpName(c.op) << " " << c.threshold << " with " << c.value;
  }
}

TEST_F(AnimTest, ATriggerStaysSetUntilATransitionUsesItAndIsThenConsumed) {
  ControllerBuilder b("c");
  b.Trigger("Go").Bool("Ready");
  b.State("Idle").State("Moving").State("Done");
  // Conditions chained on one transition must all hold. Here Go alone is not enough, and a trigger
  // is not used up by a transition that was not taken.
  b.Transition("Idle", "Moving").When("Go").When("Ready");
  // Waits for the same trigger as the transition before it, so a Go that was left set would carry
  // the machine on to Done in a later frame.
  b.Transition("Moving", "Done").When("Go");
  anim->SetController(b.Build());

  anim->SetTrigger("Go");
  Frames(5, 0.1f);
  EXPECT_TRUE(anim->IsInState("Idle")) << "the transition also needs Ready";
  EXPECT_TRUE(anim->GetTrigger("Go")) << "an unused trigger stays set";
  anim->SetBool("Ready", true);
  engine.Frame(0.1f);
  EXPECT_TRUE(anim->IsInState("Moving"));
  EXPECT_FALSE(anim->GetTrigger("Go")) << "the transition that used it consumed it";
  Frames(3, 0.1f);
  EXPECT_TRUE(anim->IsInState("Moving")) << "one trigger moves one step, not two";
  anim->SetTrigger("Go");
  // Set and withdrawn between two frames, so no update sees the trigger and the machine stays in
  // Moving.
  anim->ResetTrigger("Go");
  engine.Frame(0.1f);
  EXPECT_TRUE(anim->IsInState("Moving")) << "ResetTrigger withdraws it";
  anim->SetTrigger("Go");
  engine.Frame(0.1f);
  EXPECT_TRUE(anim->IsInState("Done"));
}

TEST_F(AnimTest, ExitTimesLeaveAtTheirMomentAndCarryTheRestOfTheFrame) {
  auto a = Clip(1, false);
  auto loop = Clip(1, true);
  auto b = Clip(2, false);
  ControllerBuilder cb("c");
  cb.Trigger("Go");
  cb.State("A", a).State("B", b).State("L", loop).State("After");
  // With an exit time and no condition, the transition is taken as soon as the state's normalized
  // time reaches 1.
  cb.Transition("A", "B").ExitTime(1);
  cb.Transition("B", "L").When("Go").ExitTime(0.5f);  // not looping: any time after half
  cb.Transition("L", "After").When("Go").ExitTime(0.5f);  // looping: at a half of some loop
  anim->SetController(cb.Build());

  Frames(3, 0.3f);
  EXPECT_TRUE(anim->IsInState("A"));
  // Four frames of 0.3 s make 1.2 s. A takes 1.0 s, and the remaining 0.2 s is a tenth of B's 2 s
  // clip, hence 0.1.
  engine.Frame(0.3f);  // 1.2 s: A ended at 1.0, B has had 0.2 s of its 2
  ASSERT_TRUE(anim->IsInState("B"));
  EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5) << "the time after the exit moment goes to the next state";

  Frames(2, 0.2f);  // B at 0.3
  anim->SetTrigger("Go");
  engine.Frame(0.2f);  // B at 0.4: before its exit time
  EXPECT_TRUE(anim->IsInState("B"));
  // B needs 0.2 s more to get from 0.4 to 0.5 of its 2 s. The other 0.05 s of the frame go to L,
  // whose clip lasts 1 s, so its normalized time is 0.05.
  engine.Frame(0.25f);  // crosses B's 0.5 (1.0 s) with 0.05 s to spare
  ASSERT_TRUE(anim->IsInState("L"));
  EXPECT_NEAR(anim->normalizedTime(), 0.05f, 1e-5);
  engine.Frame(0.15f);
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5);

  // The trigger is set after this loop's exit point has passed. A looping state tests the crossing
  // itself, so L runs on from 0.6 through 1.4 and leaves at 1.5.
  Frames(4, 0.1f);  // L at 0.6: just past a half
  anim->SetTrigger("Go");
  Frames(8, 0.1f);  // L at 1.4
  EXPECT_TRUE(anim->IsInState("L")) << "a looping state waits for the exit point of its next loop";
  engine.Frame(0.2f);  // crosses 1.5
  EXPECT_TRUE(anim->IsInState("After"));
  // The frame ends at 1.6, which leaves 0.1 s after the exit point. A state without a clip is
  // timed as if it lasted one second, so that reads as 0.1.
  EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);
}

TEST_F(AnimTest, AnyStateGoesFirstAndReentersOnlyWhenAllowed) {
  auto clip = Clip(1, false);
  clip->Event(0, "Start");
  ControllerBuilder b("c");
  b.Int("State").Trigger("Again");
  b.State("Menu").State("Talk", clip).State("Other");
  // Has the same condition as the Any State transition below. Both hold in the first frame, so the
  // state reached shows which of them is tried first.
  b.Transition("Menu", "Other").When("State", ConditionOp::Equals, 12);
  b.AnyTransition("Talk").When("State", ConditionOp::Equals, 12).CanTransitionToSelf(false);
  b.AnyTransition("Talk").When("Again");
  anim->SetController(b.Build());

  anim->SetInteger("State", 12);
  // Talk is entered in the first frame and receives that whole frame, since a transition on
  // conditions alone uses up no time. Five frames therefore give 0.5. Re-entering each frame would
  // instead hold it at 0.1 and fire Start five times.
  Frames(5, 0.1f);
  EXPECT_TRUE(anim->IsInState("Talk")) << "Any State is checked before the state's own transitions";
  EXPECT_EQ(Calls("Start"), 1) << "a state it is already in is not re-entered";
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5);
  // This transition does not forbid re-entry, so Talk restarts from 0 and plays the full 0.1 s
  // frame.
  anim->SetTrigger("Again");
  engine.Frame(0.1f);
  EXPECT_EQ(Calls("Start"), 2) << "a transition allowed to re-enter starts the state over";
  EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-5);
}

TEST_F(AnimTest, LayersRunSideBySideAndTheLaterOneWins) {
  auto left = Clip(1, false);
  // A curve with one key holds its value throughout, so the results below don't depend on how far
  // the clip has played.
  left->Curve("", AnimProperty::LocalPositionX).Key(0, -5.0f);
  left->Curve("", AnimProperty::LocalPositionY).Key(0, 1.0f);
  auto right = Clip(2, false);
  right->Curve("", AnimProperty::LocalPositionX).Key(0, 5.0f);
  ControllerBuilder b("c");
  b.Int("State").Int("State_Brain");
  b.State("Menu").State("Mode", left);
  b.Transition("Menu", "Mode").When("State", ConditionOp::Equals, 1);
  // States and transitions declared after Layer belong to the new layer. Those declared before it
  // are in layer 0.
  b.Layer("Brain").State("Brain_In").State("Brain_Out", right);
  b.Transition("Brain_In", "Brain_Out").When("State_Brain", ConditionOp::Equals, 1);
  anim->SetController(b.Build());
  ASSERT_EQ(anim->layerCount(), 2);

  anim->SetInteger("State_Brain", 1);
  engine.Frame(0.1f);
  EXPECT_TRUE(anim->IsInState("Menu", 0));
  EXPECT_TRUE(anim->IsInState("Brain_Out", 1));
  EXPECT_NEAR(anim->normalizedTime(1), 0.05f, 1e-5) << "each layer times its own state";
  anim->SetInteger("State", 1);
  engine.Frame(0.1f);
  EXPECT_EQ(anim->currentStateName(0), "Mode");
  // Both layers write x, and the later one is applied on top. The Brain clip has no curve for y,
  // so layer 0's value of 1 remains.
  EXPECT_EQ(obj->transform().localPosition.x, 5) << "the later layer's key wins";
  EXPECT_EQ(obj->transform().localPosition.y, 1);
}

TEST_F(AnimTest, PlayJumpsAndReactivationStartsOverUnlessKept) {
  auto clip = Clip(1, true);
  clip->Event(0, "Start");
  ControllerBuilder b("c");
  b.Bool("Show");
  b.State("Hidden").State("Shown", clip);
  b.Transition("Hidden", "Shown").When("Show");
  anim->SetController(b.Build());

  // The last argument is a normalized start time: starting at 0.5 of a 1 s clip, one frame of 0.1
  // s leads to 0.6. The jump takes effect at once, without a frame in between.
  anim->Play("Shown", 0, 0.5f);
  EXPECT_TRUE(anim->IsInState("Shown"));
  engine.Frame(0.1f);
  EXPECT_NEAR(anim->normalizedTime(), 0.6f, 1e-5);
  // No frame runs between this and the deactivation, so the checks below see what reactivation
  // itself does to the state and the parameter.
  anim->SetBool("Show", true);
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_TRUE(anim->IsInState("Hidden")) << "reactivated: entry state";
  EXPECT_FALSE(anim->GetBool("Show")) << "reactivated: default parameters";
  anim->keepStateOnDisable = true;
  anim->Play("Shown");
  obj->SetActive(false);
  obj->SetActive(true);
  EXPECT_TRUE(anim->IsInState("Shown"));

  LogCapture log;
  // An unknown state name is logged and leaves the current state playing.
  anim->Play("Nowhere");
  EXPECT_EQ(log.Count("Nowhere"), 1);
  EXPECT_TRUE(anim->IsInState("Shown"));
}

// ---- events

TEST_F(AnimTest, EventsAtTheBoundariesOfAClipFireOnceInOrder) {
  PlayOnly(StartHitEnd(false));

  // Steps of 0.25 are exact in binary, so the frames end precisely on the events at 0.5 and 1.0.
  // An event on the border between two frames must belong to one of them, not to both or neither.
  Frames(4, 0.25f);  // lands exactly on 0.5 and on 1.0
  Frames(10, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Start@0.00", "Hit@0.50", "End@1.00"}))
      << "time 0 fires when the state is entered, the end when it is reached, nothing twice";
}

TEST_F(AnimTest, EventsOfALoopFireEveryLoopEvenWhenOneFrameCrossesSeveral) {
  PlayOnly(StartHitEnd(true));
  probe->watch = nullptr;

  // The 3.25 s played contain the loop starts 0, 1, 2 and 3, the halves 0.5, 1.5 and 2.5, and the
  // ends 1, 2 and 3.
  Frames(13, 0.25f);  // 3.25 s
  EXPECT_EQ(Calls("Start"), 4) << "starts of loops 0, 1, 2, 3";
  EXPECT_EQ(Calls("Hit"), 3);
  EXPECT_EQ(Calls("End"), 3);

  calls.clear();
  anim->speed = 10;
  // At speed 10 the frame covers 2 s, with events at 3.5, 4, 4.5 and 5. At a whole second, the End
  // of the loop that finishes fires before the Start of the next.
  engine.Frame(0.2f);  // 3.25 -> 5.25: two whole loops in one frame
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit", "End", "Start", "Hit", "End", "Start"}))
      << "every event crossed fires, in time order";
}

TEST_F(AnimTest, SpeedZeroHoldsTimeAndEventsAndSpeedTenRunsTenTimesFaster) {
  auto clip = Clip(1, false);
  clip->Curve("", AnimProperty::LocalPositionX).Key(0, 0.0f).Key(1, 10.0f);
  clip->Event(0.2f, "Count").Arg(1);
  clip->Event(0.4f, "Count").Arg(2);
  clip->Event(0.6f, "Count").Arg(3);
  ControllerBuilder b("c");
  // Uses the same clip at a state speed of 0, which holds that state still whatever the animator's
  // own speed is.
  b.State("S", clip).State("Frozen", clip, 0);
  b.Transition("S", "Frozen").ExitTime(1);
  anim->SetController(b.Build());
  probe->watch = nullptr;

  anim->speed = 0;
  Frames(10, 0.1f);
  EXPECT_EQ(anim->normalizedTime(), 0);
  EXPECT_TRUE(calls.empty());
  anim->speed = 10;
  // At speed 10 the frame covers 0.7 s of the clip, so the events at 0.2, 0.4 and 0.6 all fire in
  // it, and x stands at 7 on its way to 10.
  engine.Frame(0.07f);  // 0.7 s of the clip in one frame
  EXPECT_EQ(calls, (std::vector<std::string>{"Count1", "Count2", "Count3"}));
  EXPECT_NEAR(obj->transform().localPosition.x, 7, 1e-4);
  // Another 1.0 s passes the end of the clip and moves on to Frozen. That state still writes its
  // curves, at time 0, so x goes back to 0.
  engine.Frame(0.1f);
  EXPECT_TRUE(anim->IsInState("Frozen"));
  EXPECT_NEAR(anim->normalizedTime(), 0, 1e-6) << "a state of speed 0 stands still";
  EXPECT_EQ(obj->transform().localPosition.x, 0);
}

TEST_F(AnimTest, EventArgumentsReachTheirCuesOnTheTargetObject) {
  auto* child = GameObject::Create("Sound", obj);
  auto* loud = child->AddComponent<LoudProbe>();
  // This probe's `watch` stays null, so its notes carry no time even though the main probe is the
  // one redirected below.
  loud->calls = &calls;
  auto clip = Clip(1, false);
  clip->Event(0.1f, "Count").Arg(3);
  clip->Event(0.2f, "Scale").Arg(0.5f);
  clip->Event(0.3f, "Say").Arg(std::string("hello"));
  // The cue takes an int, so the fraction is cut off rather than rounded: 2.9 arrives as 2.
  clip->Event(0.4f, "Count").Arg(2.9f);  // numbers convert
  clip->Event(0.5f, "Shout").On("Sound");
  clip->Event(0.6f, "Count").On("Sound");  // the base's cue, no argument: 0
  PlayOnly(clip);
  probe->watch = nullptr;
  Frames(10, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Count3", "Scale5", "Say:hello", "Count2", "Shout", "Count0"}));
}

TEST_F(AnimTest, AnUnknownCueIsDroppedWithAWarningNamingItAndItsObject) {
  auto clip = Clip(1, false);
  clip->Event(0.1f, "Nonexistent");
  clip->Event(0.2f, "Hit");
  // Numbers convert to each other but not to a string. The event is dropped with a warning, and
  // Say is not called.
  clip->Event(0.3f, "Say").Arg(5);  // a number for a string cue
  clip->Event(0.4f, "Hit").On("Missing");
  PlayOnly(clip);
  probe->watch = nullptr;
  LogCapture log;
  Frames(10, 0.1f);
  EXPECT_EQ(log.Count("W Animation cue \"Nonexistent\" is offered by no component of \"Obj\""), 1);
  EXPECT_EQ(log.Count("\"Say\" takes a string argument"), 1);
  EXPECT_EQ(log.Count("no object \"Missing\""), 1);
  // Only the Hit at 0.2 s gets through. The one at 0.4 s names an object that isn't there, and it
  // is not delivered to the animator's own object instead.
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit"})) << "the other events still fire";
}

TEST_F(AnimTest, CuesMayDeactivateOrRedirectTheAnimatorMidUpdate) {
  auto clip = Clip(1, false);
  clip->Event(0.2f, "Hit");
  clip->Event(0.4f, "End");
  ControllerBuilder b("c");
  b.State("S", clip).State("T");
  // Kept here so that the same controller can be installed again after a cue has replaced it.
  auto controller = b.Build();
  anim->SetController(controller);
  probe->watch = nullptr;

  // The callback runs inside the animator's update. The five frames would reach 0.5 s, so an
  // animator that went on would also fire the End at 0.4 s.
  probe->onHit = [&] { obj->SetActive(false); };
  Frames(5, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit"})) << "an inactive object's animator stops at once";

  // Reactivation starts the state over from time 0, so Hit comes round again for the next case.
  obj->SetActive(true);
  calls.clear();
  probe->onHit = [&] {
    ControllerBuilder other("other");
    other.State("X");
    anim->SetController(other.Build());  // drops the controller being played
  };
  Frames(5, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit"}));
  EXPECT_TRUE(anim->IsInState("X"));

  anim->SetController(controller);
  calls.clear();
  // Play from inside a cue abandons the rest of S. T has no clip, so the End at 0.4 s does not
  // fire.
  probe->onHit = [&] { anim->Play("T"); };
  Frames(5, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Hit"}));
  EXPECT_TRUE(anim->IsInState("T"));
}

TEST_F(AnimTest, TheAnimatorRunsOnScaledFrameTime) {
  auto clip = Clip(10, false);
  PlayOnly(clip);
  Time::SetTimeScale(2);
  // One second of frames at scale 2 is 2 s of animation, or 0.2 of the 10 s clip. At scale 0 the
  // same frames add nothing.
  Frames(10, 0.1f);
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5);
  Time::SetTimeScale(0);
  Frames(10, 0.1f);
  EXPECT_NEAR(anim->normalizedTime(), 0.2f, 1e-5);
  Time::SetTimeScale(1);
}

// ---- parameters

TEST_F(AnimTest, UndeclaredParametersWarnOncePerName) {
  ControllerBuilder b("c");
  b.Int("State").Bool("Show");
  b.State("S");
  anim->SetController(b.Build());
  LogCapture log;
  anim->SetInteger("Stat", 3);
  // A repeat of the same wrong name adds no second warning, even with a different value.
  anim->SetInteger("Stat", 4);
  anim->SetTrigger("Show");
  EXPECT_EQ(log.Count("W Animator on \"Obj\": parameter \"Stat\" does not exist"), 1);
  EXPECT_EQ(log.Count("parameter \"Show\" is a bool, not a trigger"), 1);
  EXPECT_EQ(anim->GetInteger("State"), 0);
  anim->SetInteger("State", 999);
  EXPECT_EQ(anim->GetInteger("State"), 999);
  // One line for the name that isn't declared and one for the trigger set on a bool. Setting the
  // declared State logs nothing.
  EXPECT_EQ(log.Lines().size(), 2u);
}

// ---- cost

TEST_F(AnimTest, APlayingAnimatorAllocatesNothingPerFrame) {
  auto* child = GameObject::Create("Face", obj);
  child->AddComponent<Probe>();
  auto loop = Clip(0.5f, true);
  loop->Curve("", AnimProperty::LocalPosition).Key(0, Vec2{0, 0}, Interp::EaseInOut).Key(0.5f, Vec2{1, 1});
  loop->Curve("Face", AnimProperty::Sprite).Key(0, "A").Key(0.25f, "B");
  loop->Curve("Face", AnimProperty::Color).Key(0, Color{1, 1, 1, 0}).Key(0.5f, Color{1, 1, 1, 1});
  loop->Event(0.1f, "Quiet");
  auto once = Clip(0.3f, false);
  once->Curve("", AnimProperty::Fill).Key(0, 0.0f).Key(0.3f, 1.0f);
  ControllerBuilder b("c");
  b.Trigger("Go").Int("State");
  b.State("Loop", loop).State("Once", once);
  // Go interrupts the loop from any state, and the exit time brings it back after 0.3 s, so the
  // measured frames include transitions in both directions.
  b.AnyTransition("Once").When("Go");
  b.Transition("Once", "Loop").ExitTime(1);
  anim->SetController(b.Build());
  probe->calls = nullptr;
  // One second plays the 0.5 s loop twice. The trigger and the second after it then cover Once and
  // the return to Loop, so buffers that grow on first use have grown before the count starts.
  Frames(60, 1.0f / 60);  // warm up: every state entered once
  anim->SetTrigger("Go");
  Frames(60, 1.0f / 60);

  {
    // Proves that the replaced operator new is in use. Without this, a counter that saw nothing
    // would make the zero below pass for no reason.
    test::AllocationCounter probeCounter;
    auto check = std::make_unique<int>(1);
    ASSERT_EQ(probeCounter.count(), 1u) << "the counter sees allocations";
  }
  test::AllocationCounter counter;
  // Go is set at frames 0, 40 and 80. The 40 frames between them last about 0.67 s, longer than
  // the 0.3 s of Once, so each trigger finds the animator back in Loop.
  for (int i = 0; i < 120; ++i) {
    if (i % 40 == 0) anim->SetTrigger("Go");
    anim->SetInteger("State", i);
    engine.Frame(1.0f / 60);
  }
  EXPECT_EQ(counter.count(), 0u) << "sampling, events and transitions reuse their buffers";
}

// ---- validator

TEST_F(AnimTest, TheValidatorFindsBadCuesTargetsAndUndeclaredParameters) {
  auto* child = GameObject::Create("Child", obj);  // no components
  auto clip = Clip(1, false);
  clip->Event(0.5f, "Hit");                       // fine
  clip->Event(0.5f, "Hti");                       // a typo
  clip->Event(0.5f, "Say").Arg(3);                // wrong argument
  clip->Event(0.5f, "Hit").On("Child");           // offered on Obj, not on Child
  clip->Curve("Gone", AnimProperty::LocalPositionX).Key(0, 1.0f);
  clip->Curve("Child", AnimProperty::Sprite).Key(0, "X");
  ControllerBuilder b("Panel");
  b.Bool("Show").Int("State");
  b.State("A", clip).State("B");
  b.Transition("A", "B").When("Shwo");
  b.Transition("B", "A").When("State", ConditionOp::True, 0);
  b.Transition("B", "A").When("Show");
  b.State("C").State("D").State("E");
  // Show is a bool and isn't consumed as a trigger is, so the transition's condition goes on
  // holding after C has been entered.
  b.AnyTransition("C").When("Show");  // may re-enter while Show stays true
  b.AnyTransition("D").When("State", ConditionOp::Equals, 1).CanTransitionToSelf(false);
  // Forbidding re-entry of D doesn't help here: once E is current, D is a different state, and the
  // unchanged State == 1 takes the machine back to it.
  b.Transition("D", "E").ExitTime(1);  // then State == 1 sends it back to D
  // Not reported, because this transition requires State to be 999, and then the Any State
  // condition of 1 no longer holds.
  b.Transition("D", "A").When("State", ConditionOp::Equals, 999);  // fine: tests State
  LogCapture log;
  auto controller = b.Build();
  // The builder warns about the misspelt name but still returns a controller, which lets the
  // validator report the same mistake below.
  EXPECT_EQ(log.Count("undeclared parameter \"Shwo\""), 1);

  std::vector<std::string> problems = ValidateController(*controller, obj);
  // Counts the matching problems instead of stopping at the first, so expecting 1 also catches a
  // duplicate report.
  auto has = [&](const std::string& text) {
    int n = 0;
    for (auto& p : problems) n += p.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(has("parameter \"Shwo\" is not declared"), 1);
  EXPECT_EQ(has("true does not apply to the int parameter \"State\""), 1);
  EXPECT_EQ(has("event \"Hti\" at 0.5 s: no component of \"Obj\" offers the cue"), 1);
  EXPECT_EQ(has("the cue takes a string argument, the event gives a int"), 1);
  EXPECT_EQ(has("event \"Hit\" at 0.5 s: no component of \"Child\" offers the cue"), 1);
  EXPECT_EQ(has("no object \"Gone\""), 1);
  EXPECT_EQ(has("curve sprite: \"Child\" has nothing that shows"), 1);
  EXPECT_EQ(has("Any State -> C may re-enter \"C\" while its conditions hold"), 1);
  EXPECT_EQ(has("Any State -> D: \"D\" hands over to \"E\""), 1);
  // Equals the number of texts checked above, so a complaint about any of the entries marked fine
  // would fail here.
  EXPECT_EQ(problems.size(), 9u) << ::testing::PrintToString(problems);
  for (auto& p : problems) EXPECT_EQ(p.rfind("\"Panel\": ", 0), 0u) << p;

  // The child now offers the cue and can show a sprite, so the kinds of event and curve that were
  // reported for it above pass.
  child->AddComponent<Probe>();
  ControllerBuilder good("Good");
  auto fine = Clip(1, false);
  fine->Event(0, "Hit").On("Child");
  fine->Curve("Child", AnimProperty::Sprite).Key(0, "X");
  good.Bool("Show").State("A", fine).State("B");
  good.Transition("A", "B").WhenNot("Show");
  EXPECT_TRUE(ValidateController(*good.Build(), obj).empty());
}

// ---- data files

struct AnimFilesTest : AnimTest {
  std::filesystem::path dir;
  void SetUp() override {
    AnimTest::SetUp();
    // The test's name is part of the folder's name, so tests of this fixture that run at the same
    // time don't write into each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("anim_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir / "clips");
    AnimationLibrary::SetRoot(dir.string());
  }
  // The library's root and contents are static and outlast the fixture, so they are reset before
  // the folder they refer to is deleted.
  void TearDown() override {
    AnimationLibrary::SetRoot({});
    AnimationLibrary::Clear();
    std::filesystem::remove_all(dir);
    AnimTest::TearDown();
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // following load reads it. A name may start with "clips/", the one subfolder SetUp creates.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// The files of the example in assets/animations/README.md: each "```json"
// block after a line that names a file in backticks.
std::vector<std::pair<std::string, std::string>> ReadmeExamples() {
  // If the file can't be opened, the loop doesn't run and the list is empty, which the caller's
  // check for three examples reports.
  std::ifstream in(BRAINLAB_SOURCE_DIR "/assets/animations/README.md");
  std::vector<std::pair<std::string, std::string>> files;
  std::string line, name, text;
  bool inside = false;
  while (std::getline(in, line)) {
    if (inside) {
      if (line == "```") {
        // A block is added when its closing fence is found, so one that is never closed is left
        // out.
        files.emplace_back(name, text);
        inside = false;
      } else {
        text += line + "\n";
      }
    } else if (line == "```json") {
      inside = true;
      text.clear();
    } else if (line.size() > 2 && line[0] == '`' && line.find(".json`") != std::string::npos) {
      // Takes the text between the first two backticks: "`A.json`: text" gives "A.json". The name
      // is kept until another such line replaces it, so prose may stand between it and its block.
      name = line.substr(1, line.find('`', 1) - 1);
    }
  }
  return files;
}

TEST_F(AnimFilesTest, AControllerFileDrivesAPanelInAndOutAndIsSharedByPath) {
  auto examples = ReadmeExamples();
  ASSERT_EQ(examples.size(), 3u) << "the README shows a controller and two clips";
  for (auto& [name, text] : examples) Write(name, text);
  LogCapture log;
  auto controller = AnimationLibrary::LoadController("Panel.controller.json");
  // Compares pointers, not contents: the second load must return the very same object.
  EXPECT_EQ(controller, AnimationLibrary::LoadController("Panel.controller.json")) << "loaded once, shared";
  ASSERT_FALSE(controller->empty());
  EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(AnimationLibrary::LoadClip("clips/Panel_Appear.clip.json"), controller->layers[0].states[1].clip)
      << "clips are shared by path too";
  {
    // A root given relative to the working folder finds the clips as well.
    const std::filesystem::path rel = "anim_relative_root_" + dir.filename().string();
    std::filesystem::create_directories(rel);
    std::filesystem::copy(dir, rel, std::filesystem::copy_options::recursive);
    // Without this, the library could answer with the controller it already holds and not read the
    // copied files at all.
    AnimationLibrary::Clear();
    AnimationLibrary::SetRoot(rel.string());
    auto again = AnimationLibrary::LoadController("Panel.controller.json");
    // The copy is deleted before the assertions because a failing ASSERT returns from the test and
    // would leave the folder behind.
    std::filesystem::remove_all(rel);
    ASSERT_FALSE(again->empty());
    EXPECT_NE(again->layers[0].states[1].clip, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
  }

  auto* panelObj = GameObject::Create("Panel");
  auto* panel = panelObj->AddComponent<Panel>();
  panel->calls = &calls;
  auto* panelAnim = panelObj->AddComponent<Animator>(controller);
  EXPECT_TRUE(ValidateController(*controller, panelObj).empty())
      << ::testing::PrintToString(ValidateController(*controller, panelObj));
  // Tests as false once the object is destroyed, so the removal can be checked without touching
  // the panel through a raw pointer.
  Ref<GameObject> alive = panelObj;

  Frames(5, 0.1f);
  EXPECT_TRUE(panelAnim->IsInState("Hidden"));
  EXPECT_EQ(panelObj->transform().localPosition.y, -14);
  EXPECT_EQ(panel->color.a, 0) << "a hex colour with alpha";
  panelAnim->SetBool("Show", true);
  engine.Frame(0.15f);
  // Half way in time, 1/8 of the distance is left: -14 * 0.125 = -1.75.
  EXPECT_NEAR(panelObj->transform().localPosition.y, -14 * 0.125f, 1e-4) << "ease-out slide, half way";
  engine.Frame(0.2f);
  EXPECT_TRUE(panelAnim->IsInState("Shown"));
  EXPECT_EQ(panelObj->transform().localPosition.y, 0) << "left at its last key";
  EXPECT_EQ(panel->color.a, 1);
  Frames(10, 0.1f);
  panelAnim->SetBool("Show", false);
  // The hide is not over after 0.2 s, so the panel must still exist. The next frame reaches the
  // cue at its end, and after that `panelObj`, `panel` and `panelAnim` may no longer be used.
  Frames(2, 0.1f);
  EXPECT_TRUE(alive);
  engine.Frame(0.1f);
  EXPECT_FALSE(alive) << "the hide ends with the cue that removes the panel";
  EXPECT_EQ(calls, (std::vector<std::string>{"SE:MenuMove", "DestroySelf"}));
}

TEST_F(AnimFilesTest, BrokenFilesLogOneErrorNamingTheFileAndYieldNothing) {
  struct Case {
    const char* text;
    const char* problem;
  } cases[] = {
      {"{\"states\": [", "not valid JSON"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]})", "names a state that does not exist"},
      {R"({"parameters": [{"name": "P", "type": "integer"}], "states": [{"name": "A"}]})", "type is one of"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"property": "position", "keys": [[0, 1]]}]}}]})",
       "unknown property \"position\""},
      {R"({"states": [{"name": "A", "clip": {"length": 1, "events": [{"t": 2, "cue": "X"}]}}]})",
       "lies after the end of the clip"},
      {R"({"states": []})", "at least one state"},
  };
  int i = 0;
  for (const Case& c : cases) {
    // Each case needs a file name of its own, because the library remembers a failed path and
    // would not report it a second time.
    const std::string name = "Bad" + std::to_string(i++) + ".controller.json";
    Write(name, c.text);
    LogCapture log;
    auto controller = AnimationLibrary::LoadController(name);
    // A failed load returns an empty controller, not null, so callers can test empty() without a
    // null check.
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->empty()) << c.text;
    ASSERT_EQ(log.Lines().size(), 1u) << c.text << "\n" << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Lines()[0].rfind("E ", 0), 0u);
    EXPECT_NE(log.Lines()[0].find(name), std::string::npos) << "names the file";
    EXPECT_NE(log.Lines()[0].find(c.problem), std::string::npos) << log.Lines()[0];
    // With the capture emptied, any line logged by the second load would show that the failure had
    // not been remembered.
    log.Clear();
    AnimationLibrary::LoadController(name);
    EXPECT_TRUE(log.Lines().empty()) << "a failed file is reported once";
  }

  LogCapture log;
  // The controller itself is valid here, so it loads with its state in place and a null clip. Only
  // a fault in the controller file empties the whole controller.
  Write("NoClip.controller.json", R"({"states": [{"name": "A", "clip": "clips/Missing.clip.json"}]})");
  auto controller = AnimationLibrary::LoadController("NoClip.controller.json");
  EXPECT_EQ(log.Count("Missing.clip.json"), 1) << "a missing clip is named";
  ASSERT_FALSE(controller->empty()) << "and its state plays nothing";
  EXPECT_EQ(controller->layers[0].states[0].clip, nullptr);
  EXPECT_TRUE(AnimationLibrary::LoadController("Nowhere.controller.json")->empty());
  EXPECT_EQ(log.Count("Nowhere.controller.json"), 1);
  // An animator accepts an empty controller: the frame runs without a current state, and the
  // state's name is empty.
  anim->SetController(AnimationLibrary::LoadController("Nowhere.controller.json"));
  engine.Frame(0.1f);
  EXPECT_EQ(anim->currentStateName(), "");
}

TEST(AnimAssetsTest, EveryShippedControllerAndClipLoadsCleanly) {
  // Cues and targets are checked by the game's tests, which have the templates;
  // here every file must parse and every condition name a declared parameter.
  namespace fs = std::filesystem;
  // This test doesn't use the AnimTest fixture, so it turns the echo off itself and puts it back
  // at the end.
  Log::SetEchoToStderr(false);
  const fs::path root = BRAINLAB_ASSET_DIR "/animations";
  AnimationLibrary::SetRoot(root.string());
  AnimationLibrary::Clear();
  std::vector<std::string> problems;
  LogCapture log;
  for (auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    // The path is taken relative to the root, as the Load functions expect it, and written with
    // forward slashes on every platform.
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (name.ends_with(".controller.json")) {
      auto c = AnimationLibrary::LoadController(rel);
      if (c->empty()) problems.push_back(rel + ": empty");
      // Problems are collected instead of asserted one by one, so a single run lists them for all
      // the files.
      for (auto& p : ValidateController(*c, nullptr)) problems.push_back(p);
    } else if (name.ends_with(".clip.json")) {
      // Unlike a controller, a clip that fails to load comes back as null.
      if (!AnimationLibrary::LoadClip(rel)) problems.push_back(rel + ": not a clip");
    }
  }
  // Lines that start with "I " are let through; anything else logged while loading counts as a
  // problem, even if the file still gave a usable result.
  for (auto& l : log.Lines())
    if (l.rfind("I ", 0) != 0) problems.push_back(l);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  AnimationLibrary::SetRoot({});
  AnimationLibrary::Clear();
  Log::SetEchoToStderr(true);
}

}  // namespace
