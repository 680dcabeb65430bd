#pragma once
// The Animator component runs an AnimatorController on its object.
//
// Every frame, in the Animate stage (after Update and the due continuations),
// each layer advances by the scaled frame time times `speed` times the
// state's speed; transitions are taken; events crossed on the way call their
// cues; then the current state's clip is sampled onto its targets.
//
// Timing rules, the ones game sequences rely on:
// - An event fires exactly once each time the state's time crosses it: time
//   0 when the state is entered, the clip's end when it is reached, every
//   loop of a looping clip, and all of them in order when a fast speed
//   crosses several in one frame.
// - A trigger stays set until a transition that tests it is taken, which
//   resets it (or until ResetTrigger).
// - An exit-time transition happens at the moment its exit time is crossed;
//   the rest of the frame's time goes to the next state. On a state that does
//   not loop it may happen any time after that moment, as soon as its
//   conditions hold; on a looping state it happens only when the exit point
//   of some loop is crossed.
// - Leaving a state applies its pose at the moment it was left, so a slide
//   that ends in a transition ends exactly on its last key.
// - Speed 0 freezes time: no keys move, no events beyond the state's start;
//   transitions without an exit time still happen when their conditions hold.
// - Deactivating the object and activating it again starts over from the
//   entry states with default parameters (unless keepStateOnDisable).
// Properties a state does not key keep the value they last had.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimatorSystem;
class IAnimatable;
class IAnimatableRect;

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  /// Starts the controller from its entry states with default parameters.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Parameters. A name the controller does not declare (or of another type)
  // logs one warning per name and is ignored; getters then return 0/false.
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  /// Whether the trigger is set and not yet consumed.
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  /// Playback speed multiplier (1 normal, 10 ten times faster, 0 frozen; below 0 counts as 0).
  float speed = 1;
  /// Keep states and parameters while the object is inactive.
  bool keepStateOnDisable = false;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  /// Name of the current state of the layer ("" without a controller).
  std::string_view currentStateName(int layer = 0) const;
  /// Seconds of the current state played so far divided by its length:
  /// 0 at its start, 1 at the end of one play, 2.5 halfway through the third loop.
  float normalizedTime(int layer = 0) const;
  bool IsInState(std::string_view stateName, int layer = 0) const;
  /// Jumps to a state now (its start events fire at the next update).
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  /// Looks the keyed objects up again (after children were added or replaced).
  void Rebind();

  /// Advances by `seconds` of game time. The engine calls it once per frame
  /// with the scaled frame time; call it directly only for an animator that is not enabled.
  void Tick(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Value {
    int i = 0;
    float f = 0;
  };
  struct Binding {
    const AnimCurve* curve = nullptr;
    Ref<GameObject> object;
    Ref<Component> component;  // owner of animatable / rect, for liveness
    IAnimatable* animatable = nullptr;
    IAnimatableRect* rect = nullptr;
    int lastKey = -1;  // step curves: the key last written
  };
  struct LayerRun {
    int state = 0;
    double time = 0;           // seconds of state time
    bool entryPending = true;  // the start events of the state have not fired yet
    bool justEntered = true;   // no time has passed since the state was entered
    bool settled = false;      // a finished clip's last pose is written
    bool bound = false;
    std::vector<Binding> bindings;
  };

  int Param(std::string_view name, AnimParamType type) const;
  void Warn(std::string_view name, std::string_view problem) const;
  void ResetToEntry();
  void Enter(LayerRun& run, int state, float offset);
  bool Holds(const AnimTransition& t) const;
  void Consume(const AnimTransition& t);
  int ReadyTransition(const AnimLayer& layer, const LayerRun& run, int lastTaken) const;
  int ExitCrossing(const AnimLayer& layer, const LayerRun& run, double from, double* to, int lastTaken) const;
  bool UpdateLayer(size_t index, double budget, unsigned epoch);
  bool FireEvents(LayerRun& run, const AnimState& state, double from, double to, bool inclusive, unsigned epoch);
  void Bind(LayerRun& run, const AnimState& state);
  bool SamplePose(LayerRun& run, const AnimState& state, unsigned epoch);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<LayerRun> layers_;
  unsigned epoch_ = 0;  // bumped when a cue resets, disables or redirects the animator mid-update
  bool resetOnEnable_ = false;
  bool warnedTransitionLoop_ = false;
  mutable std::vector<std::string> warned_;
  AnimatorSystem* system_ = nullptr;  // the engine's, which outlives its animators
  int systemIndex_ = -1;
  friend class AnimatorSystem;
};

}  // namespace eng
