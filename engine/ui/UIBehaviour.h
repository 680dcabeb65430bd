#pragma once
// Base of every UI component. The UI pass walks each canvas's hierarchy once
// per frame and asks each component what it is with one virtual call, rather
// than looking up each component type on every object.
#include <functional>
#include <vector>

#include "engine/Component.h"

namespace eng {

class UIBehaviour : public Component {
 public:
  enum class Kind { RectTransform, Graphic, Button, ScrollRect, LayoutGroup, CanvasGroup, Canvas, Other };
  virtual Kind kind() const { return Kind::Other; }
};

/// A list of callbacks, run in the order they were added.
class UIEvent {
 public:
  using Fn = std::function<void()>;
  void AddListener(Fn fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  /// Runs every listener; listeners added meanwhile run from the next time on.
  void Invoke() {
    if (listeners_.empty()) return;
    auto copy = listeners_;
    for (auto& fn : copy) fn();
  }

 private:
  std::vector<Fn> listeners_;
};

}  // namespace eng
