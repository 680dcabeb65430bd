/*
 * Turns a chain of builder calls into an immutable, shared state machine, and answers name lookups
 * on it. The chained calls only record states, transitions and conditions by name in pending
 * layers, and collect mistakes as text instead of stopping. State and loop calls act on the newest
 * layer, and condition or exit-time calls on its newest transition, so call order matters there.
 * Build then copies the pending data, resolves names to indices, drops what cannot be resolved and
 * logs the collected errors.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/Log.h"

namespace eng {

std::string_view AnimParamTypeName(AnimParamType t) {
  switch (t) {
    case AnimParamType::Int: return "int";
    case AnimParamType::Float: return "float";
    case AnimParamType::Bool: return "bool";
    case AnimParamType::Trigger: return "trigger";
  }
  // Reached only for a value outside the enumerators; with no default case, compilers can warn
  // when a new type is left out of the switch.
  return "?";
}

std::string_view ConditionOpName(ConditionOp op) {
  switch (op) {
    case ConditionOp::True: return "true";
    case ConditionOp::False: return "false";
    case ConditionOp::Equals: return "equals";
    case ConditionOp::NotEqual: return "notEqual";
    case ConditionOp::Greater: return "greater";
    case ConditionOp::Less: return "less";
  }
  return "?";
}

// A trigger can only be tested for being set, and floats have no equality tests, so Equals on a
// Float gives false while Equals on an Int gives true.
bool ConditionOpFits(ConditionOp op, AnimParamType type) {
  switch (type) {
    case AnimParamType::Trigger: return op == ConditionOp::True;
    case AnimParamType::Bool: return op == ConditionOp::True || op == ConditionOp::False;
    case AnimParamType::Int:
      return op == ConditionOp::Equals || op == ConditionOp::NotEqual || op == ConditionOp::Greater ||
             op == ConditionOp::Less;
    case AnimParamType::Float: return op == ConditionOp::Greater || op == ConditionOp::Less;
  }
  return false;
}

// Linear search returning the first match, or -1. That -1 equals kAnyState, so callers must check
// for failure before storing the result as a transition's source.
int AnimLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view paramName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == paramName) return static_cast<int>(i);
  return -1;
}

// ---- builder

ControllerBuilder::ControllerBuilder(std::string name) { c_.name = std::move(name); }

void ControllerBuilder::Error(std::string text) { errors_.push_back(std::move(text)); }

// Creates a default layer on first use, so single-layer controllers need no Layer() call. The
// reference is good only until another layer is appended, which may move the vector's elements.
ControllerBuilder::PendingLayer& ControllerBuilder::Current() {
  if (layers_.empty()) {
    layers_.emplace_back();
    layers_.back().layer.name = "Base Layer";
  }
  return layers_.back();
}

// Records an error and returns null when the current layer has no transition yet; callers then
// skip their change and the chain goes on. The pointer must be used at once, since adding a
// transition can move the storage.
ControllerBuilder::PendingTransition* ControllerBuilder::LastTransition() {
  if (layers_.empty() || lastTransition_ < 0) {
    Error("a condition or exit time is given before any transition");
    return nullptr;
  }
  return &layers_.back().transitions[lastTransition_];
}

// The first declaration of a name wins; a repeat is recorded as an error and leaves the earlier
// type and default untouched.
ControllerBuilder& ControllerBuilder::AddParam(std::string paramName, AnimParamType type, float defaultValue) {
  if (c_.FindParameter(paramName) >= 0) {
    Error("parameter \"" + paramName + "\" is declared twice");
    return *this;
  }
  c_.parameters.push_back({std::move(paramName), type, defaultValue});
  return *this;
}

ControllerBuilder& ControllerBuilder::Int(std::string n, int d) {
  return AddParam(std::move(n), AnimParamType::Int, static_cast<float>(d));
}
ControllerBuilder& ControllerBuilder::Float(std::string n, float d) {
  return AddParam(std::move(n), AnimParamType::Float, d);
}
ControllerBuilder& ControllerBuilder::Bool(std::string n, bool d) {
  return AddParam(std::move(n), AnimParamType::Bool, d ? 1.0f : 0.0f);
}
ControllerBuilder& ControllerBuilder::Trigger(std::string n) { return AddParam(std::move(n), AnimParamType::Trigger, 0); }

ControllerBuilder& ControllerBuilder::Layer(std::string layerName) {
  layers_.emplace_back();
  layers_.back().layer.name = std::move(layerName);
  // Forgets the previous layer's transition index, which would otherwise be applied to the new
  // layer's empty list.
  lastTransition_ = -1;
  return *this;
}

ControllerBuilder& ControllerBuilder::State(std::string stateName, std::shared_ptr<const AnimationClip> clip,
                                            float speed) {
  PendingLayer& l = Current();
  // Names need to be unique only within their layer. "Any State" is reserved because Build's
  // messages use it for transitions without a source state.
  if (stateName == "Any State" || l.layer.FindState(stateName) >= 0) {
    Error("state \"" + stateName + "\" is declared twice or uses a reserved name");
    return *this;
  }
  AnimState s;
  s.name = std::move(stateName);
  s.clip = std::move(clip);
  s.speed = speed;
  l.layer.states.push_back(std::move(s));
  return *this;
}

// Sets the optional flag, so Loop(false) stops a looping clip from looping, whereas never calling
// it leaves the clip's own flag in force.
ControllerBuilder& ControllerBuilder::Loop(bool loop) {
  PendingLayer& l = Current();
  if (l.layer.states.empty())
    Error("Loop() is given before any state");
  else
    l.layer.states.back().loop = loop;
  return *this;
}

ControllerBuilder& ControllerBuilder::Entry(std::string stateName) {
  Current().entry = std::move(stateName);
  return *this;
}

// Neither name is checked here, so a transition may mention states that are added later in the
// same layer.
ControllerBuilder& ControllerBuilder::Transition(std::string from, std::string to) {
  PendingLayer& l = Current();
  PendingTransition p;
  p.from = std::move(from);
  p.to = std::move(to);
  l.transitions.push_back(std::move(p));
  lastTransition_ = static_cast<int>(l.transitions.size()) - 1;
  return *this;
}

ControllerBuilder& ControllerBuilder::AnyTransition(std::string to) {
  // The empty source is only a filler; the flag set next is what makes Build treat this as an Any
  // State transition.
  Transition({}, std::move(to));
  layers_.back().transitions.back().any = true;
  return *this;
}

ControllerBuilder& ControllerBuilder::AddCondition(std::string paramName, ConditionOp op, float threshold) {
  if (PendingTransition* p = LastTransition()) {
    AnimCondition c;
    c.param = std::move(paramName);
    c.op = op;
    c.threshold = threshold;
    p->t.conditions.push_back(std::move(c));
  }
  return *this;
}

ControllerBuilder& ControllerBuilder::When(std::string n) { return AddCondition(std::move(n), ConditionOp::True, 0); }
ControllerBuilder& ControllerBuilder::WhenNot(std::string n) {
  return AddCondition(std::move(n), ConditionOp::False, 0);
}
ControllerBuilder& ControllerBuilder::When(std::string n, ConditionOp op, float threshold) {
  return AddCondition(std::move(n), op, threshold);
}

ControllerBuilder& ControllerBuilder::ExitTime(float normalized) {
  if (PendingTransition* p = LastTransition()) {
    p->t.hasExitTime = true;
    // Negative values become 0, while values above 1 are kept: -0.5 is stored as 0 and 1.5 stays
    // 1.5.
    p->t.exitTime = normalized < 0 ? 0 : normalized;
  }
  return *this;
}

ControllerBuilder& ControllerBuilder::Offset(float normalized) {
  if (PendingTransition* p = LastTransition()) p->t.offset = normalized < 0 ? 0 : normalized;
  return *this;
}

ControllerBuilder& ControllerBuilder::CanTransitionToSelf(bool can) {
  if (PendingTransition* p = LastTransition()) p->t.canTransitionToSelf = can;
  return *this;
}

std::shared_ptr<const AnimatorController> ControllerBuilder::Build() {
  auto out = std::make_shared<AnimatorController>();
  out->name = c_.name;
  out->parameters = c_.parameters;
  for (PendingLayer& pl : layers_) {
    // Works on a copy, so the pending layer keeps its names and unresolved transitions.
    AnimLayer layer = pl.layer;
    if (layer.states.empty()) {
      Error("layer \"" + layer.name + "\" has no state");
      // A skipped layer takes no index: if the first of two layers is empty, the second becomes
      // layer 0.
      continue;
    }
    // State 0 stays the entry when no entry was named or the named one is not found.
    layer.entry = 0;
    if (!pl.entry.empty()) {
      int e = layer.FindState(pl.entry);
      if (e < 0)
        Error("entry state \"" + pl.entry + "\" of layer \"" + layer.name + "\" does not exist");
      else
        layer.entry = e;
    }
    for (PendingTransition& p : pl.transitions) {
      AnimTransition t = p.t;
      t.to = layer.FindState(p.to);
      t.from = p.any ? kAnyState : layer.FindState(p.from);
      // The any flag has to be tested as well, because a failed source lookup also yields -1 and
      // would otherwise pass for an Any State transition.
      if (t.to < 0 || (!p.any && t.from < 0)) {
        Error("transition " + (p.any ? std::string("Any State") : p.from) + " -> " + p.to +
              " names a state that does not exist in layer \"" + layer.name + "\"");
        continue;
      }
      // An unresolved condition stays in the list because removing it would loosen the transition,
      // which could then be taken on its remaining conditions alone.
      for (AnimCondition& c : t.conditions) {
        c.paramIndex = out->FindParameter(c.param);
        // Kept, never holding: the validator reports it with the rest.
        if (c.paramIndex < 0)
          Log::Warning("Animator controller \"" + out->name + "\": transition " +
                       (p.any ? std::string("Any State") : p.from) + " -> " + p.to +
                       " uses the undeclared parameter \"" + c.param + "\"");
      }
      // Indexes the resolved list, not the pending one: if the second of three transitions is
      // dropped, the third gets index 1. Indices are appended in call order, which sets the
      // priority among transitions of the same source.
      const int index = static_cast<int>(layer.transitions.size());
      if (p.any)
        layer.anyState.push_back(index);
      else
        layer.states[t.from].transitions.push_back(index);
      // Must come last, since the move empties t and the index above was taken from the size
      // before this push.
      layer.transitions.push_back(std::move(t));
    }
    out->layers.push_back(std::move(layer));
  }
  // Errors do not prevent a result: the returned pointer is never null, though the controller may
  // have no layers.
  for (auto& e : errors_) Log::Error("Animator controller \"" + out->name + "\": " + e);
  return out;
}

}  // namespace eng
