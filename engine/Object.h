#pragma once
// Everything a scene holds (objects, components) derives from Object, which
// carries a life token. A Ref<T> remembers a token next to its pointer, so a
// reference to something destroyed reads as null instead of dangling, the
// way game code expects ("if (target) ...").
#include <memory>

namespace eng {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

/// A reference that becomes null when its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p), token_(p ? p->Token() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return (token_ && token_->alive) ? p_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { p_ = nullptr; token_.reset(); }

 private:
  T* p_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace eng
