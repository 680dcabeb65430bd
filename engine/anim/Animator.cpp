/*
 * Runs animator state machines once per frame and writes the sampled clip values into game objects
 * and their components. AnimatorSystem::Run ticks the enabled animators; Tick turns the frame time
 * into a budget, and UpdateLayer spends it layer by layer on transitions, events and time advances
 * before SamplePose writes the result. Cues and Active keys call out to game code, which may play
 * another state, swap the controller or disable the animator in the middle of an update. Such
 * calls raise epoch_, and the update in progress compares it with the value it started with and
 * stops when they differ.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/AnimatorSystem.h"

namespace eng {

namespace {
// Transitions one layer may take in one update; more means two states hand
// over to each other with nothing to wait for, which is a data mistake.
constexpr int kMaxTransitionsPerUpdate = 8;
// Passes of the update loop of one layer (transitions, events, advances).
constexpr int kMaxSteps = 64;
// Loops of a looping clip whose events one update fires; a speed that crosses
// more (a tiny clip at a huge speed) keeps the latest ones.
constexpr double kMaxLoopsPerUpdate = 64;
// Normalized slack that keeps an exit point just reached from being found again.
constexpr double kEps = 1e-7;
}  // namespace

// ---- the per-engine list of enabled animators, run in the Animate stage

void AnimatorSystem::Add(Animator* a) {
  // systemIndex_ is the animator's slot in list_, and a negative value means it is not listed, so
  // adding twice does no harm.
  if (a->systemIndex_ >= 0) return;
  a->systemIndex_ = static_cast<int>(list_.size());
  list_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
  if (a->systemIndex_ < 0) return;
  // The slot is emptied rather than erased, because Run may be walking the list when a cue
  // disables an animator; erasing would shift the later ones and skip one of them.
  list_[a->systemIndex_] = nullptr;
  a->systemIndex_ = -1;
  dirty_ = true;
}

void AnimatorSystem::Run(float dt) {
  // Animators enabled during this pass start next frame.
  const size_t n = list_.size();
  // Walks by index because a Tick may enable other animators, and the push_back in Add can move
  // the storage.
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = list_[i]) a->Tick(dt);
  // Closes the gaps once no Tick is running, keeping the order and renumbering the survivors: in
  // A, empty, C the animator C moves from slot 2 to slot 1.
  if (dirty_) {
    size_t w = 0;
    for (Animator* a : list_)
      if (a) {
        a->systemIndex_ = static_cast<int>(w);
        list_[w++] = a;
      }
    list_.resize(w);
    dirty_ = false;
  }
}

// ---- lifecycle

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::~Animator() {
  // The list holds raw pointers, so the animator has to leave it before its memory goes away.
  if (system_) system_->Remove(this);
}

void Animator::OnEnable() {
  // The reset that OnDisable asked for happens here, so a disabled animator still reports the
  // state it stopped in until it is enabled again.
  if (resetOnEnable_) {
    resetOnEnable_ = false;
    ResetToEntry();
  }
  if (!system_) system_ = &Engine::Current().animators();
  system_->Add(this);
}

void Animator::OnDisable() {
  // Ends an update that is in progress when one of its own cues or Active keys disables the
  // animator.
  ++epoch_;
  if (system_) system_->Remove(this);
  if (!keepStateOnDisable) resetOnEnable_ = true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  ResetToEntry();
}

void Animator::ResetToEntry() {
  ++epoch_;
  values_.clear();
  // layers_ and values_ run parallel to the controller's layers and parameters and are indexed
  // with the same numbers. The layers must be sized before Enter is called below, as Enter works
  // out the layer from the address of its run.
  layers_.resize(controller_ ? controller_->layers.size() : 0);
  if (!controller_) return;
  for (const AnimParam& p : controller_->parameters) {
    Value v;
    // Only floats use v.f. Ints, bools and triggers share v.i, where the default is cut toward
    // zero, so 2.9 starts as 2.
    if (p.type == AnimParamType::Float)
      v.f = p.defaultValue;
    else
      v.i = static_cast<int>(p.defaultValue);
    values_.push_back(v);
  }
  for (size_t i = 0; i < layers_.size(); ++i) Enter(layers_[i], controller_->layers[i].entry, 0);
}

// ---- parameters

void Animator::Warn(std::string_view name, std::string_view problem) const {
  // Remembered by name alone, so code that sets a bad parameter every frame logs one line. A
  // different problem with the same name is not logged again.
  for (auto& w : warned_)
    if (w == name) return;
  warned_.emplace_back(name);
  std::string line = "Animator on \"";
  line += gameObject() ? gameObject()->Path() : std::string("?");
  line += "\": parameter \"";
  line += name;
  line += "\" ";
  line += problem;
  Log::Warning(line);
}

int Animator::Param(std::string_view name, AnimParamType type) const {
  // The index returned is valid for both controller_->parameters and values_. On -1 the setters
  // leave everything as it is and the getters return 0 or false.
  const int i = controller_ ? controller_->FindParameter(name) : -1;
  if (i < 0) {
    Warn(name, "does not exist");
    return -1;
  }
  if (controller_->parameters[i].type != type) {
    std::string problem = "is a ";
    problem += AnimParamTypeName(controller_->parameters[i].type);
    problem += ", not a ";
    problem += AnimParamTypeName(type);
    Warn(name, problem);
    return -1;
  }
  return i;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Param(name, AnimParamType::Int); i >= 0) values_[i].i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Param(name, AnimParamType::Float); i >= 0) values_[i].f = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Param(name, AnimParamType::Bool); i >= 0) values_[i].i = value ? 1 : 0;
}
void Animator::SetTrigger(std::string_view name) {
  // Stays set across frames until a transition that tests it is taken, ResetTrigger clears it or
  // the animator is reset.
  if (int i = Param(name, AnimParamType::Trigger); i >= 0) values_[i].i = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Param(name, AnimParamType::Trigger); i >= 0) values_[i].i = 0;
}
int Animator::GetInteger(std::string_view name) const {
  int i = Param(name, AnimParamType::Int);
  return i >= 0 ? values_[i].i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, AnimParamType::Float);
  return i >= 0 ? values_[i].f : 0;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, AnimParamType::Bool);
  return i >= 0 && values_[i].i != 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  int i = Param(name, AnimParamType::Trigger);
  return i >= 0 && values_[i].i != 0;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states

std::string_view Animator::currentStateName(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  return controller_->layers[layer].states[layers_[layer].state].name;
}

float Animator::normalizedTime(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return 0;
  const AnimState& s = controller_->layers[layer].states[layers_[layer].state];
  // Time is not wrapped for looping states, so halfway through the third loop this gives 2.5.
  return static_cast<float>(layers_[layer].time / s.Length());
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
  return controller_ && layer >= 0 && layer < layerCount() && currentStateName(layer) == stateName;
}

void Animator::Play(std::string_view stateName, int layer, float normalized) {
  const int state = (controller_ && layer >= 0 && layer < layerCount())
                        ? controller_->layers[layer].FindState(stateName)
                        : -1;
  if (state < 0) {
    std::string line = "Animator on \"";
    line += gameObject() ? gameObject()->Path() : std::string("?");
    line += "\": no state \"";
    line += stateName;
    line += "\" to play in layer ";
    line += std::to_string(layer);
    Log::Warning(line);
    return;
  }
  // The state changes at once, but its entry events and first pose wait for the next Tick. Raising
  // epoch_ keeps an update that called Play through a cue from carrying on with the old state.
  ++epoch_;
  Enter(layers_[layer], state, normalized);
}

// Makes the next sample look the objects up again. Clearing settled as well lets a finished state
// write its last pose to the newly found objects.
void Animator::Rebind() {
  for (auto& l : layers_) {
    l.bound = false;
    l.settled = false;
  }
}

void Animator::Enter(LayerRun& run, int state, float offset) {
  // The run must be an element of layers_, since its position there gives the layer index.
  const AnimState& s = controller_->layers[&run - layers_.data()].states[state];
  run.state = state;
  // The offset is a fraction of the state's length: 0.5 in a 2 s state starts at 1 s, and a
  // negative offset starts at 0.
  run.time = std::max(0.0f, offset) * static_cast<double>(s.Length());
  run.entryPending = true;
  run.justEntered = true;
  run.settled = false;
  // The bindings point at the curves of the state being left, so they must be rebuilt before the
  // next sample.
  run.bound = false;
}

// ---- transitions

bool Animator::Holds(const AnimTransition& t) const {
  // All conditions must hold, and an empty list holds at once. A condition whose parameter was not
  // found never does.
  for (const AnimCondition& c : t.conditions) {
    if (c.paramIndex < 0) return false;
    const AnimParam& p = controller_->parameters[c.paramIndex];
    const Value& v = values_[c.paramIndex];
    const double x = p.type == AnimParamType::Float ? v.f : v.i;
    // Values other than floats are whole numbers, so the threshold is rounded to match: 1.6 is
    // compared as 2.
    const double th = p.type == AnimParamType::Float ? c.threshold : std::round(c.threshold);
    bool ok = false;
    switch (c.op) {
      case ConditionOp::True: ok = x != 0; break;
      case ConditionOp::False: ok = x == 0; break;
      case ConditionOp::Equals: ok = x == th; break;
      case ConditionOp::NotEqual: ok = x != th; break;
      case ConditionOp::Greater: ok = x > th; break;
      case ConditionOp::Less: ok = x < th; break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Consume(const AnimTransition& t) {
  // Only the triggers this transition tests are cleared; others stay set for later transitions.
  for (const AnimCondition& c : t.conditions)
    if (c.paramIndex >= 0 && controller_->parameters[c.paramIndex].type == AnimParamType::Trigger)
      values_[c.paramIndex].i = 0;
}

namespace {
// Calls fn(transitionIndex) for the Any State transitions, then the state's own, in priority
// order, until fn returns true.
template <class Fn>
void ForEachTransition(const AnimLayer& layer, int state, Fn fn) {
  for (int i : layer.anyState)
    if (fn(i)) return;
  for (int i : layer.states[state].transitions)
    if (fn(i)) return;
}

// lastTaken holds just the latest transition, so states that hand over in a circle are stopped by
// kMaxTransitionsPerUpdate instead.
bool Allowed(const AnimTransition& t, int state, int lastTaken, int index) {
  if (index == lastTaken) return false;  // never the same transition twice in one update
  if (t.from == kAnyState && !t.canTransitionToSelf && t.to == state) return false;
  return true;
}
}  // namespace

int Animator::ReadyTransition(const AnimLayer& layer, const LayerRun& run, int lastTaken) const {
  // Finds a transition that can be taken without time passing. In a state of 2 s that does not
  // loop, an exit time of 0.9 is ready from 1.8 s on and stays ready, so its conditions may come
  // true later.
  const AnimState& s = layer.states[run.state];
  const double n = run.time / s.Length();
  int found = -1;
  ForEachTransition(layer, run.state, [&](int i) {
    const AnimTransition& t = layer.transitions[i];
    if (!Allowed(t, run.state, lastTaken, i)) return false;
    // Exit times of looping states are met only at their crossing (ExitCrossing).
    if (t.hasExitTime && (s.Loops() || n + kEps < t.exitTime)) return false;
    if (!Holds(t)) return false;
    found = i;
    return true;
  });
  return found;
}

int Animator::ExitCrossing(const AnimLayer& layer, const LayerRun& run, double from, double* to,
                           int lastTaken) const {
  // Finds the earliest exit point on the way from `from` to `*to` whose conditions hold now, and
  // shortens `*to` to it so that the caller stops there. Returns -1 and leaves `*to` alone when
  // there is none.
  const AnimState& s = layer.states[run.state];
  const double len = s.Length();
  const double nf = from / len, nt = *to / len;
  int found = -1;
  double best = nt;
  ForEachTransition(layer, run.state, [&](int i) {
    const AnimTransition& t = layer.transitions[i];
    if (!t.hasExitTime || !Allowed(t, run.state, lastTaken, i)) return false;
    const double e = t.exitTime;
    double p;
    if (!s.Loops()) {
      // Reached during this advance; one already passed is ReadyTransition's.
      p = e;
      // Right after entry the starting point itself counts, as no earlier advance could have met
      // it.
      if (run.justEntered ? p < nf : p <= nf + kEps) return false;
    } else if (run.justEntered ? nf <= e : nf + kEps < e) {
      p = e;
    } else {
      // The first exit point of a later loop: e, e+1, e+2, ...
      p = e + std::floor(nf - e + kEps) + 1;
    }
    // In a looping state with exit time 0.25, standing at 0.9 gives p = 1.25, and standing exactly
    // at 1.25 gives 2.25. When two exit points coincide, the first in priority order is kept.
    if (p > best || (p == best && found >= 0) || !Holds(t)) return false;
    found = i;
    best = p;
    return false;
  });
  // Rounding in the division and multiplication could land just before the start; time must not
  // run backwards.
  if (found >= 0) *to = std::max(from, best * len);
  return found;
}

// ---- events

bool Animator::FireEvents(LayerRun& run, const AnimState& state, double from, double to, bool inclusive,
                          unsigned epoch) {
  // Returns false only when a cue raised epoch_. The caller must then stop without touching run or
  // state, because the cue may have replaced the layers they belong to.
  const AnimationClip* clip = state.clip.get();
  if (!clip || clip->events.empty()) return true;
  GameObject* self = gameObject();
  // A cue that asks for the normalized time gets the moment of its event.
  auto fire = [&](const AnimEvent& ev, double at) {
    run.time = at;
    GameObject* target = ev.path.empty() ? self : self->FindPath(ev.path);
    if (!target) {
      std::string line = "Animation cue \"";
      line += ev.cue;
      line += "\": no object \"";
      line += ev.path;
      line += "\" under \"";
      line += self->Path();
      line += "\"; dropped";
      Log::Warning(line);
    } else {
      DispatchCue(*target, ev.cue, ev.MakeArg());
    }
    return epoch_ == epoch;
  };
  // Advances leave out their start and include their end, so an event at 0.5 s fires once when
  // updates go 0.3, 0.5, 0.7. The inclusive form is for entry, where both ends are the same
  // instant.
  auto inside = [&](double p) { return (inclusive ? p >= from : p > from) && p <= to; };
  if (!state.Loops()) {
    for (const AnimEvent& ev : clip->events)
      if (inside(ev.time) && !fire(ev, ev.time)) return false;
    return true;
  }
  const double len = clip->EffectiveLength();
  // k counts loops since the state's time 0. With a 1 s clip, an advance from 0.8 to 2.1 tries an
  // event at 0.5 s at 0.5, 1.5 and 2.5 and fires it at 1.5 only.
  double k = std::floor(from / len);
  const double last = std::floor(to / len);
  k = std::max(k, last - kMaxLoopsPerUpdate);
  for (; k <= last; k += 1)
    for (const AnimEvent& ev : clip->events)
      if (inside(k * len + ev.time) && !fire(ev, k * len + ev.time)) return false;
  return true;
}

// ---- poses

void Animator::Bind(LayerRun& run, const AnimState& state) {
  run.bound = true;
  run.bindings.clear();
  if (!state.clip) return;
  GameObject* self = gameObject();
  for (const AnimCurve& c : state.clip->curves) {
    Binding b;
    b.curve = &c;
    GameObject* obj = c.path.empty() ? self : self->FindPath(c.path);
    b.object = obj;
    if (obj && (AnimPropertyNeedsAnimatable(c.property) || AnimPropertyNeedsRect(c.property))) {
      // The first component that implements the needed interface gets the curve; later ones on the
      // same object are not driven.
      for (auto& comp : obj->components()) {
        if (AnimPropertyNeedsRect(c.property)) {
          b.rect = dynamic_cast<IAnimatableRect*>(comp.get());
          if (b.rect) b.component = comp.get();
        } else {
          b.animatable = dynamic_cast<IAnimatable*>(comp.get());
          if (b.animatable) b.component = comp.get();
        }
        if (b.component) break;
      }
    }
    run.bindings.push_back(std::move(b));
  }
}

bool Animator::SamplePose(LayerRun& run, const AnimState& state, unsigned epoch) {
  const AnimationClip* clip = state.clip.get();
  // A settled state has already written its final pose, so other code may change those objects
  // without being overwritten each frame.
  if (run.settled || !clip || clip->curves.empty()) return true;
  if (!run.bound) Bind(run, state);
  const double len = clip->EffectiveLength();
  double t = run.time;
  if (state.Loops()) {
    // With a 2 s clip, time 4.5 samples at 0.5, while time 4 wraps to 0 and is sampled at 2
    // instead.
    const double wrapped = t - len * std::floor(t / len);
    // The exact end of a loop shows the last key, not the first.
    t = (wrapped == 0 && t > 0) ? len : wrapped;
  } else if (t >= len) {
    t = len;
    // Set before the values are written, so the end pose goes out in this call and later calls
    // return early.
    run.settled = true;
  }
  const float ft = static_cast<float>(t);
  for (Binding& b : run.bindings) {
    GameObject* obj = b.object.get();
    if (!obj) continue;
    const AnimCurve& c = *b.curve;
    if (c.keys.empty()) continue;
    if (AnimPropertyIsStep(c.property)) {
      const int k = c.KeyIndexAt(ft);
      // Step values are written only when the key changes, so an object that game code switches on
      // or off keeps that setting until the next key.
      if (k == b.lastKey) continue;
      b.lastKey = k;
      if (c.property == AnimProperty::Active) {
        obj->SetActive(c.keys[k].value[0] > 0.5f);
        if (epoch_ != epoch) return false;  // it switched this animator off
      } else if (b.component) {
        b.animatable->SetAnimSprite(c.keys[k].sprite);
      }
      continue;
    }
    float v[4];
    c.Sample(ft, v);
    Transform& tr = obj->transform();
    const bool live = static_cast<bool>(b.component);
    switch (c.property) {
      case AnimProperty::LocalPositionX: tr.localPosition.x = v[0]; break;
      case AnimProperty::LocalPositionY: tr.localPosition.y = v[0]; break;
      case AnimProperty::LocalPositionZ: tr.localPosition.z = v[0]; break;
      case AnimProperty::LocalPosition:
        tr.localPosition.x = v[0];
        tr.localPosition.y = v[1];
        break;
      case AnimProperty::LocalScaleX: tr.localScale.x = v[0]; break;
      case AnimProperty::LocalScaleY: tr.localScale.y = v[0]; break;
      case AnimProperty::LocalScale:
        tr.localScale.x = v[0];
        tr.localScale.y = v[1];
        break;
      case AnimProperty::Rotation: tr.localRotation = v[0]; break;
      case AnimProperty::Color:
        if (live) b.animatable->SetAnimColor({v[0], v[1], v[2], v[3]});
        break;
      case AnimProperty::ColorR:
      case AnimProperty::ColorG:
      case AnimProperty::ColorB:
      case AnimProperty::ColorA:
        if (live) {
          // Reads the whole colour and replaces one channel, so the others keep what the component
          // has. The index relies on ColorR to ColorA being consecutive in the enum.
          Color col = b.animatable->GetAnimColor();
          float* ch[] = {&col.r, &col.g, &col.b, &col.a};
          *ch[static_cast<int>(c.property) - static_cast<int>(AnimProperty::ColorR)] = v[0];
          b.animatable->SetAnimColor(col);
        }
        break;
      case AnimProperty::Fill:
        if (live) b.animatable->SetAnimFill(v[0]);
        break;
      case AnimProperty::AnchoredPositionX:
      case AnimProperty::AnchoredPositionY:
      case AnimProperty::AnchoredPosition:
        if (live) {
          // Reads the current position first, so a curve on one axis leaves the other untouched.
          Vec2 p = b.rect->GetAnimAnchoredPosition();
          if (c.property == AnimProperty::AnchoredPositionY) p.y = v[0];
          else p.x = v[0];
          if (c.property == AnimProperty::AnchoredPosition) p.y = v[1];
          b.rect->SetAnimAnchoredPosition(p);
        }
        break;
      case AnimProperty::SizeDeltaX:
      case AnimProperty::SizeDeltaY:
      case AnimProperty::SizeDelta:
        if (live) {
          Vec2 s = b.rect->GetAnimSizeDelta();
          if (c.property == AnimProperty::SizeDeltaY) s.y = v[0];
          else s.x = v[0];
          if (c.property == AnimProperty::SizeDelta) s.y = v[1];
          b.rect->SetAnimSizeDelta(s);
        }
        break;
      default: break;
    }
  }
  return true;
}

// ---- the update

void Animator::Tick(float seconds) {
  if (!controller_ || controller_->empty() || !gameObject()) return;
  // A cue may hand this animator another controller; keep this one alive until the update ends.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  const unsigned epoch = epoch_;
  // Negative time or speed counts as zero. A zero budget still lets layers fire entry events, take
  // ready transitions and write their pose.
  const double budget = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, speed);
  for (size_t i = 0; i < layers_.size(); ++i)
    if (!UpdateLayer(i, budget, epoch)) return;
}

bool Animator::UpdateLayer(size_t index, double budget, unsigned epoch) {
  LayerRun& run = layers_[index];
  const AnimLayer& layer = controller_->layers[index];
  int taken = 0;
  int lastTaken = -1;
  // Counted in seconds before the state's own speed is applied, so what is left after a transition
  // can be spent in a state with another speed.
  double remaining = budget;

  auto take = [&](int t) {
    Consume(layer.transitions[t]);
    Enter(run, layer.transitions[t].to, layer.transitions[t].offset);
    ++taken;
    lastTaken = t;
  };

  for (int step = 0; step < kMaxSteps; ++step) {
    const AnimState& state = layer.states[run.state];
    if (run.entryPending) {
      // Cleared before the events fire, because a cue that calls Play sets it again for the new
      // state.
      run.entryPending = false;
      if (!FireEvents(run, state, run.time, run.time, true, epoch)) return false;
    }
    // Checked after the entry events, so the last state reached still fires its own.
    if (taken >= kMaxTransitionsPerUpdate) {
      if (!warnedTransitionLoop_) {
        warnedTransitionLoop_ = true;
        Log::Warning("Animator on \"" + gameObject()->Path() + "\": more than " +
                     std::to_string(kMaxTransitionsPerUpdate) + " transitions in one update in layer \"" +
                     layer.name + "\"; states hand over to each other without waiting");
      }
      break;
    }
    if (int t = ReadyTransition(layer, run, lastTaken); t >= 0) {
      // The state being left writes its pose first, so step keys it reached, such as an Active
      // change, are not lost.
      if (!SamplePose(run, state, epoch)) return false;
      take(t);
      continue;
    }
    const double rate = state.speed;
    // A state with no speed stands still, but the ready transitions above were still tried, so
    // conditions can lead out of it.
    if (remaining <= 0 || rate <= 0) break;
    const double from = run.time;
    double to = from + remaining * rate;
    const int crossing = ExitCrossing(layer, run, from, &to, lastTaken);
    // The start instant itself fired with the entry events.
    if (!FireEvents(run, state, from, to, false, epoch)) return false;
    run.time = to;
    run.justEntered = false;
    // With 0.5 s left at speed 2, an exit point 0.6 s further on in the state costs 0.3 s, and 0.2
    // s carries over to the next state.
    remaining = crossing >= 0 ? std::max(0.0, remaining - (to - from) / rate) : 0;
    // Asked again because cues fired on the way may have changed parameters. If it no longer
    // holds, the loop goes on in the same state with the time left.
    if (crossing >= 0 && Holds(layer.transitions[crossing])) {
      if (!SamplePose(run, state, epoch)) return false;
      take(crossing);
      continue;
    }
    if (crossing < 0) break;
  }
  // Looks the state up again, since the loop may have moved run to another one.
  return SamplePose(run, layer.states[run.state], epoch);
}

}  // namespace eng
