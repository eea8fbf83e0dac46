#pragma once

#include <concepts>
#include <memory>

namespace platform {

/// A weak reference across the game/host boundary that is always safe to call through.
///
/// `T` is an interface whose own operations do nothing. While the object is missing or gone, calls land
/// on such a bare `T`; while it exists, it stays alive for the length of each call.
template <class T>
class Handle {
 public:
  Handle() = default;
  template <std::derived_from<T> Derived>
  Handle(const std::shared_ptr<Derived>& object) : Object(object) {}

  std::shared_ptr<T> operator->() const {
    if (auto object = Object.lock()) {
      return object;
    }
    static T inert;
    return {std::shared_ptr<T>(), &inert};
  }

  /// The object itself, for the side that made it; null when it is missing or gone.
  [[nodiscard]] std::shared_ptr<T> Lock() const { return Object.lock(); }

  explicit operator bool() const { return !Object.expired(); }

  bool operator==(const Handle& other) const {
    return !Object.owner_before(other.Object) && !other.Object.owner_before(Object);
  }

 private:
  std::weak_ptr<T> Object;
};

}  // namespace platform
