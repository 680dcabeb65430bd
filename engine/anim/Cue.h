#pragma once
// Cues: the operations an animation may call on a component.
//
// A component class publishes its cues in one table next to the class, name
// to member function, so that the names an animation uses are written down
// once and a test can check every clip against them:
//
//   class MonitorCR : public eng::Component, public eng::ICueReceiver {
//     ENG_CUES(MonitorCR)
//    public:
//     void ChangeFaceSprite();
//     void Shake(float strength);
//   };
//
//   const eng::CueTable<MonitorCR>& MonitorCR::Cues() {
//     static const eng::CueTable<MonitorCR> table{
//         {"ChangeFaceSprite", &MonitorCR::ChangeFaceSprite},
//         {"Shake", &MonitorCR::Shake},
//     };
//     return table;
//   }
//
// A cue takes no argument or one int, float or string argument. A derived
// class lists its own cues and may name its base's table as a parent:
//   static const eng::CueTable<Derived> table({...}, &Base::Cues());
//
// An animation event goes to the first component of its target object whose
// table offers the cue's name; see DispatchCue.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Component;
class GameObject;

enum class CueArgKind : unsigned char { None, Int, Float, String };
std::string_view CueArgKindName(CueArgKind k);

/// The argument an event passes to its cue.
struct CueArg {
  CueArgKind kind = CueArgKind::None;
  int i = 0;
  float f = 0;
  std::string_view s;
};

/// Whether an event argument of kind `given` can be passed to a cue taking `wanted`.
bool CueArgFits(CueArgKind wanted, CueArgKind given);
void WarnArgMismatch(std::string_view cue, CueArgKind wanted, CueArgKind given);

class CueTableBase {
 public:
  virtual ~CueTableBase() = default;
  /// The kind of argument the cue takes; false when the table (and its parents) lacks it.
  virtual bool Find(std::string_view name, CueArgKind* argKind = nullptr) const = 0;
  /// Calls the cue on `target`, which must be of the table's class. False when not offered.
  /// Numbers convert between int and float; a missing argument passes 0 or "".
  /// A string given to a numeric cue (or a number to a string cue) logs a warning and is dropped.
  virtual bool Invoke(Component& target, std::string_view name, const CueArg& arg) const = 0;
  /// Appends every cue name (parents' included).
  virtual void Names(std::vector<std::string_view>& out) const = 0;
};

template <class T>
class CueTable final : public CueTableBase {
 public:
  using Fn = std::variant<void (T::*)(), void (T::*)(int), void (T::*)(float),
                          void (T::*)(std::string_view)>;
  struct Entry {
    std::string name;
    Fn fn;
  };

  CueTable(std::initializer_list<Entry> entries, const CueTableBase* parent = nullptr)
      : entries_(entries), parent_(parent) {}

  bool Find(std::string_view name, CueArgKind* argKind) const override {
    if (const Entry* e = Lookup(name)) {
      if (argKind) *argKind = static_cast<CueArgKind>(e->fn.index());
      return true;
    }
    return parent_ && parent_->Find(name, argKind);
  }

  bool Invoke(Component& target, std::string_view name, const CueArg& arg) const override {
    const Entry* e = Lookup(name);
    if (!e) return parent_ && parent_->Invoke(target, name, arg);
    T& obj = static_cast<T&>(target);
    const auto wanted = static_cast<CueArgKind>(e->fn.index());
    if (!CueArgFits(wanted, arg.kind)) {
      WarnArgMismatch(name, wanted, arg.kind);
      return true;
    }
    switch (e->fn.index()) {
      case 0: (obj.*std::get<0>(e->fn))(); break;
      case 1: (obj.*std::get<1>(e->fn))(arg.kind == CueArgKind::Float ? static_cast<int>(arg.f) : arg.i); break;
      case 2: (obj.*std::get<2>(e->fn))(arg.kind == CueArgKind::Int ? static_cast<float>(arg.i) : arg.f); break;
      case 3: (obj.*std::get<3>(e->fn))(arg.s); break;
    }
    return true;
  }

  void Names(std::vector<std::string_view>& out) const override {
    for (auto& e : entries_) out.push_back(e.name);
    if (parent_) parent_->Names(out);
  }

 private:
  const Entry* Lookup(std::string_view name) const {
    for (auto& e : entries_)
      if (e.name == name) return &e;
    return nullptr;
  }
  std::vector<Entry> entries_;
  const CueTableBase* parent_;
};


/// Implemented by components that offer cues (ENG_CUES writes the override).
class ICueReceiver {
 public:
  virtual ~ICueReceiver() = default;
  virtual const CueTableBase& GetCues() const = 0;
};

/// Declares the class's cue table `Cues()` (defined next to the class) and
/// hands it to the animator.
#define ENG_CUES(Class)                                                  \
 public:                                                                 \
  static const ::eng::CueTable<Class>& Cues();                           \
  const ::eng::CueTableBase& GetCues() const override { return Cues(); } \
                                                                         \
 private:

/// The first live component of `target` offering the cue, with its table; null if none.
Component* FindCueReceiver(const GameObject& target, std::string_view cue,
                           const CueTableBase** table = nullptr);
/// Calls the cue on the first component of `target` that offers it. When none
/// does, logs a warning naming the cue and the object and returns false.
bool DispatchCue(GameObject& target, std::string_view cue, const CueArg& arg = {});

}  // namespace eng
