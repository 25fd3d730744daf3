#pragma once
// Existence-checked references: the one way to hold another scene object or component.
#include <memory>

namespace engine {

namespace detail {
// Reports a dereferenced empty reference and aborts, in every build: going on would call
// through a null or dangling pointer. `signature` names the referenced type.
[[noreturn]] void EmptyRefDereferenced(const char* signature);
}  // namespace detail

// The token every scene object and component carries. It is dropped when the thing is
// destroyed, which empties every Ref to it at once.
class LifeToken {
 public:
  LifeToken() : token_(std::make_shared<char>(0)) {}
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  std::weak_ptr<const void> Watch() const { return token_; }
  void End() { token_.reset(); }
  bool Alive() const { return token_ != nullptr; }

 private:
  std::shared_ptr<char> token_;
};

// A weak handle to T (a scene object, a transform or a component). Empty when default-made,
// and empty again once the target is destroyed. Never owns; never frees anything.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // T must offer `Life()` returning the LifeToken that guards it.
  Ref(T* target) : target_(target), watch_(target ? target->Life().Watch() : std::weak_ptr<const void>()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), watch_(other.Watch()) {}

  // The target, or nullptr once it is destroyed (or when never set): for targets that may be gone.
  T* Get() const { return watch_.expired() ? nullptr : target_; }
  bool Exists() const { return !watch_.expired(); }
  explicit operator bool() const { return Exists(); }
  // The target, which must exist: an empty reference aborts with a message naming T.
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) [[unlikely]]
      detail::EmptyRefDereferenced(__PRETTY_FUNCTION__);
    return *target;
  }
  void Reset() { *this = Ref(); }
  std::weak_ptr<const void> Watch() const { return watch_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> watch_;
};

}  // namespace engine
