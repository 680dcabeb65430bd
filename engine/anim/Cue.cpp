/*
 * Resolves an animation event's cue name to a component and calls the matching member function
 * through its table. DispatchCue asks FindCueReceiver for the component and table, then hands both
 * to Invoke, which uses CueArgFits and WarnArgMismatch to vet the argument.
 */
#include "engine/anim/Cue.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace eng {

std::string_view CueArgKindName(CueArgKind k) {
  switch (k) {
    case CueArgKind::None: return "none";
    case CueArgKind::Int: return "int";
    case CueArgKind::Float: return "float";
    case CueArgKind::String: return "string";
  }
  return "?";
}

// Int and Float count as one numeric family because Invoke converts between them: an Int 3 fits a
// Float cue and arrives as 3.0, while a String fits only a String cue.
bool CueArgFits(CueArgKind wanted, CueArgKind given) {
  if (given == CueArgKind::None || wanted == CueArgKind::None) return true;  // defaults / ignored
  const bool wantNumber = wanted != CueArgKind::String;
  const bool givenNumber = given != CueArgKind::String;
  return wantNumber == givenNumber;
}

void WarnArgMismatch(std::string_view cue, CueArgKind wanted, CueArgKind given) {
  std::string line = "Animation cue \"";
  line += cue;
  line += "\" takes a ";
  line += CueArgKindName(wanted);
  line += " argument, the event gives a ";
  line += CueArgKindName(given);
  line += "; dropped";
  Log::Warning(line);
}

Component* FindCueReceiver(const GameObject& target, std::string_view cue, const CueTableBase** table) {
  for (auto& c : target.components()) {
    auto* receiver = dynamic_cast<ICueReceiver*>(c.get());
    if (!receiver) continue;
    const CueTableBase& t = receiver->GetCues();
    if (t.Find(cue)) {
      if (table) *table = &t;
      return c.get();
    }
  }
  return nullptr;
}

// True means a receiver was found, even if Invoke then dropped the call over a mismatched
// argument.
bool DispatchCue(GameObject& target, std::string_view cue, const CueArg& arg) {
  const CueTableBase* table = nullptr;
  if (Component* c = FindCueReceiver(target, cue, &table)) {
    table->Invoke(*c, cue, arg);
    return true;
  }
  std::string line = "Animation cue \"";
  line += cue;
  line += "\" is offered by no component of \"";
  line += target.Path();
  line += "\"; dropped";
  Log::Warning(line);
  return false;
}

}  // namespace eng
