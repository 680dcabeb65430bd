/*
 * Collects authoring mistakes in a controller as text lines instead of stopping at the first one.
 * ValidateController walks the transitions of each layer, compares their conditions with the
 * declared parameters, and has CheckAnyState look for Any State transitions that would repeat.
 * When a root object is given, it also hands the clips of the states to ValidateClip, which
 * resolves paths from that root and inspects the components found there. Both append to one
 * problems vector, so an empty result means these checks found nothing.
 */
#include "engine/anim/AnimationValidator.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/anim/Animatable.h"
#include "engine/anim/Cue.h"

namespace eng {
namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

std::string Seconds(float t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g s", t);
  return buf;
}

// An empty path means the root itself, the same rule Animator follows when it fires events and
// binds curves.
const GameObject* Target(const GameObject& root, const std::string& path) {
  return path.empty() ? &root : root.FindPath(path);
}

template <class I>
bool Offers(const GameObject& obj) {
  for (auto& c : obj.components())
    if (dynamic_cast<I*>(c.get())) return true;
  return false;
}

bool TestsTrigger(const AnimatorController& c, const AnimTransition& t) {
  // Conditions with a negative paramIndex are skipped, because the index goes straight into
  // c.parameters.
  for (const AnimCondition& cond : t.conditions)
    if (cond.paramIndex >= 0 && c.parameters[cond.paramIndex].type == AnimParamType::Trigger) return true;
  return false;
}

bool Tests(const AnimTransition& t, int paramIndex) {
  for (const AnimCondition& cond : t.conditions)
    if (cond.paramIndex == paramIndex) return true;
  return false;
}

// An Any State transition on a condition that stays true (no trigger) fires
// again whenever it is allowed to: every frame if it may re-enter its state,
// or as soon as its state hands over to another one that nothing holds back.
void CheckAnyState(const AnimatorController& c, const AnimLayer& layer, const AnimTransition& t,
                   const std::string& name, std::vector<std::string>& problems) {
  // Taking a transition resets the triggers it tests, so one trigger among the conditions is
  // enough to keep it from repeating.
  if (TestsTrigger(c, t)) return;
  const std::string& target = layer.states[t.to].name;
  const std::string where = name + ": transition Any State -> " + target;
  if (t.canTransitionToSelf) {
    problems.push_back(where + " may re-enter " + Quote(target) +
                       " while its conditions hold, so it restarts every frame; set canTransitionToSelf false");
    return;
  }
  // Each way out must test at least one parameter that the Any State transition tests. If Any
  // State -> Hit needs hurt to be true, a Hit -> Idle that waits only for its exit time is
  // reported: hurt still holds in Idle and pulls the animator back into Hit. A Hit -> Idle that
  // tests hurt false passes.
  for (int ui : layer.states[t.to].transitions) {
    const AnimTransition& u = layer.transitions[ui];
    if (u.to == t.to) continue;
    bool held = false;
    for (const AnimCondition& cond : t.conditions) held |= cond.paramIndex >= 0 && Tests(u, cond.paramIndex);
    if (!held)
      problems.push_back(where + ": " + Quote(target) + " hands over to " + Quote(layer.states[u.to].name) +
                         " while the Any State conditions still hold, so " + Quote(target) +
                         " starts again; test the same parameter on the way out, or use a trigger");
  }
}

}  // namespace

void ValidateClip(const AnimationClip& clip, const GameObject& root, const std::string& context,
                  std::vector<std::string>& problems) {
  for (const AnimEvent& ev : clip.events) {
    const std::string where = context + ": event " + Quote(ev.cue) + " at " + Seconds(ev.time);
    const GameObject* target = Target(root, ev.path);
    if (!target) {
      problems.push_back(where + ": no object " + Quote(ev.path) + " under " + Quote(root.name));
      continue;
    }
    const CueTableBase* table = nullptr;
    // A successful search also sets table, from which the argument check below reads the kind the
    // cue wants; hence the continue on failure.
    if (!FindCueReceiver(*target, ev.cue, &table)) {
      problems.push_back(where + ": no component of " + Quote(target->name) + " offers the cue");
      continue;
    }
    CueArgKind wanted = CueArgKind::None;
    table->Find(ev.cue, &wanted);
    if (!CueArgFits(wanted, ev.argKind))
      problems.push_back(where + ": the cue takes a " + std::string(CueArgKindName(wanted)) +
                         " argument, the event gives a " + std::string(CueArgKindName(ev.argKind)));
  }
  for (const AnimCurve& c : clip.curves) {
    const std::string where = context + ": curve " + std::string(AnimPropertyName(c.property));
    const GameObject* target = Target(root, c.path);
    if (!target) {
      problems.push_back(where + ": no object " + Quote(c.path) + " under " + Quote(root.name));
      continue;
    }
    if (AnimPropertyNeedsAnimatable(c.property) && !Offers<IAnimatable>(*target))
      problems.push_back(where + ": " + Quote(target->name) + " has nothing that shows a colour, sprite or fill");
    if (AnimPropertyNeedsRect(c.property) && !Offers<IAnimatableRect>(*target))
      problems.push_back(where + ": " + Quote(target->name) + " has no UI rect");
  }
}

std::vector<std::string> ValidateController(const AnimatorController& controller, const GameObject* root) {
  std::vector<std::string> problems;
  const std::string name = Quote(controller.name);
  for (const AnimLayer& layer : controller.layers) {
    for (const AnimTransition& t : layer.transitions) {
      const std::string where = name + ": transition " +
                                (t.from == kAnyState ? std::string("Any State") : layer.states[t.from].name) +
                                " -> " + layer.states[t.to].name;
      for (const AnimCondition& c : t.conditions) {
        // A miss skips the type check, which needs a valid index into the parameters.
        const int p = controller.FindParameter(c.param);
        if (p < 0) {
          problems.push_back(where + ": parameter " + Quote(c.param) + " is not declared");
          continue;
        }
        const AnimParamType type = controller.parameters[p].type;
        if (!ConditionOpFits(c.op, type))
          problems.push_back(where + ": " + std::string(ConditionOpName(c.op)) + " does not apply to the " +
                             std::string(AnimParamTypeName(type)) + " parameter " + Quote(c.param));
      }
    }
    for (int ti : layer.anyState) CheckAnyState(controller, layer, layer.transitions[ti], name, problems);
    // Without a root there is nothing to resolve paths against; the transition checks of this
    // layer have already run.
    if (!root) continue;
    for (const AnimState& s : layer.states)
      if (s.clip) ValidateClip(*s.clip, *root, name + ": state " + Quote(s.name), problems);
  }
  return problems;
}

}  // namespace eng
