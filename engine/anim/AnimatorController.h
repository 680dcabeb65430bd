#pragma once
// An animator controller: the state machine an Animator runs.
//
// Parameters (int, float, bool, trigger) are declared with defaults and are
// shared by every layer. A layer is a set of states (each plays a clip, or
// nothing, at a speed) with an entry state and transitions. A transition
// leaves one state, or any state ("Any State"), when all its conditions hold
// and, if it has an exit time, once the state's normalized time has reached
// it. Transitions are instant (no blending). Layers run in order; a later
// layer's keys win where two layers key the same property.
//
// Controllers are immutable once built and shared between animators. Build
// them with ControllerBuilder or load them from JSON (AnimationLibrary).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimParamType : uint8_t { Int, Float, Bool, Trigger };
std::string_view AnimParamTypeName(AnimParamType t);

struct AnimParam {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  /// Default value (ints and bools are stored here too: 0/1).
  float defaultValue = 0;
};

/// How a condition compares its parameter. Bools and triggers use True
/// (a trigger is "set"); False is for bools; ints use Equals, NotEqual,
/// Greater and Less; floats use Greater and Less.
enum class ConditionOp : uint8_t { True, False, Equals, NotEqual, Greater, Less };
std::string_view ConditionOpName(ConditionOp op);
/// Whether the comparison applies to a parameter of that type.
bool ConditionOpFits(ConditionOp op, AnimParamType type);

struct AnimCondition {
  std::string param;
  /// Index into the controller's parameters; -1 when the name is not declared
  /// (the condition then never holds, and the validator reports it).
  int paramIndex = -1;
  ConditionOp op = ConditionOp::True;
  float threshold = 0;
};

/// State index of a transition that leaves any state.
constexpr int kAnyState = -1;

struct AnimTransition {
  int from = kAnyState;
  int to = 0;
  std::vector<AnimCondition> conditions;
  bool hasExitTime = false;
  /// Normalized time of the source state from which the transition may happen.
  /// On a looping state an exit time below 1 recurs every loop (0.5, 1.5, ...).
  float exitTime = 1;
  /// Normalized time at which the destination starts.
  float offset = 0;
  /// Any State transitions only: whether it may re-enter the state it leads to.
  bool canTransitionToSelf = true;
};

struct AnimState {
  std::string name;
  /// Null for an empty state (plays nothing; its normalized time runs over 1 s).
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  /// Overrides the clip's loop flag when set.
  std::optional<bool> loop;
  /// Indices into the layer's transitions that leave this state, in priority order.
  std::vector<int> transitions;

  bool Loops() const { return loop.value_or(clip ? clip->loop : false); }
  /// Seconds of one play of the state (1 for an empty state).
  float Length() const { return clip ? clip->EffectiveLength() : 1.0f; }
};

struct AnimLayer {
  std::string name;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;
  /// Indices of the Any State transitions, in priority order (checked before the state's own).
  std::vector<int> anyState;
  int entry = 0;

  int FindState(std::string_view stateName) const;
};

class AnimatorController {
 public:
  /// The file it was loaded from, or a name given in code (for log lines).
  std::string name;
  std::vector<AnimParam> parameters;
  std::vector<AnimLayer> layers;

  int FindParameter(std::string_view paramName) const;
  bool empty() const { return layers.empty(); }
};

/// Builds a controller in code:
///
///   ControllerBuilder b("Panel");
///   b.Bool("Show");
///   b.State("Hidden", hiddenClip).State("Appear", appearClip).State("Shown").State("Disappear", hideClip);
///   b.Transition("Hidden", "Appear").When("Show");
///   b.Transition("Appear", "Shown").ExitTime(1);
///   b.AnyTransition("Disappear").WhenNot("Show").CanTransitionToSelf(false);
///   auto controller = b.Build();
///
/// State(), Loop() and Entry() apply to the current layer (Layer() starts a
/// new one); When()/ExitTime()/Offset()/CanTransitionToSelf() apply to the
/// transition added last. The first state of a layer is its entry unless Entry() says otherwise.
class ControllerBuilder {
 public:
  explicit ControllerBuilder(std::string name = {});

  ControllerBuilder& Int(std::string paramName, int defaultValue = 0);
  ControllerBuilder& Float(std::string paramName, float defaultValue = 0);
  ControllerBuilder& Bool(std::string paramName, bool defaultValue = false);
  ControllerBuilder& Trigger(std::string paramName);

  ControllerBuilder& Layer(std::string layerName);
  ControllerBuilder& State(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr,
                           float speed = 1);
  /// Overrides the loop flag of the state added last.
  ControllerBuilder& Loop(bool loop);
  ControllerBuilder& Entry(std::string stateName);

  ControllerBuilder& Transition(std::string from, std::string to);
  ControllerBuilder& AnyTransition(std::string to);
  /// Bool true or trigger set.
  ControllerBuilder& When(std::string paramName);
  /// Bool false.
  ControllerBuilder& WhenNot(std::string paramName);
  ControllerBuilder& When(std::string paramName, ConditionOp op, float threshold);
  ControllerBuilder& ExitTime(float normalized);
  ControllerBuilder& Offset(float normalized);
  ControllerBuilder& CanTransitionToSelf(bool can);

  /// Resolves state and parameter names. Problems are logged (naming the
  /// controller) and listed in errors(); a transition naming an unknown state is dropped.
  std::shared_ptr<const AnimatorController> Build();
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct PendingTransition {
    std::string from, to;  // from empty: Any State
    bool any = false;
    AnimTransition t;
  };
  struct PendingLayer {
    AnimLayer layer;
    std::string entry;
    std::vector<PendingTransition> transitions;
  };
  PendingLayer& Current();
  ControllerBuilder& AddParam(std::string paramName, AnimParamType type, float defaultValue);
  ControllerBuilder& AddCondition(std::string paramName, ConditionOp op, float threshold);
  void Error(std::string text);

  AnimatorController c_;
  std::vector<PendingLayer> layers_;
  PendingTransition* LastTransition();
  int lastTransition_ = -1;  // index in the current layer's transitions
  std::vector<std::string> errors_;
};

}  // namespace eng
