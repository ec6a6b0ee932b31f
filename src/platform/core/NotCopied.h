#pragma once

namespace gelbound {

// A member that a copy of its owner does not take: the copy starts from a
// default T. It holds what an engine system keeps about one component (its
// place in a world, its lifecycle), so that every component's copy can be
// the default one and a new public field can never be left out of it.
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(const NotCopied& /*other*/) {}
  NotCopied& operator=(const NotCopied& /*other*/) { return *this; }

  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }

 private:
  T value_{};
};

}  // namespace gelbound
