#pragma once

#include "frame/vocabulary.h"

namespace frame {

/// The base of the long-lived managers: one live component per class `T`, reached through `Instance()`.
/// A second one destroys its own node.
template <class T>
class SingletonBehaviour : public Component {
 public:
  /// Tests false while there is none, and throws when used then.
  static Ref<T> Instance() { return instance; }
  static bool ExistsInstance() { return static_cast<bool>(instance); }

  /// Registers a manager whose node has not been active yet.
  void Init() { Create(); }

 protected:
  void WhenCreated() override { Create(); }
  void WhenDestroyed() override {
    if (instance.Life() != Life()) return;
    OnDestroySingleton();
    instance = nullptr;
  }

  virtual void OnCreateSingleton() {}
  virtual void OnDestroySingleton() {}

 private:
  void Create() {
    if (instance.Life() == Life()) return;
    T* const self = dynamic_cast<T*>(this);
    if (instance || !self) return GetNode().Destroy();
    instance = self;
    OnCreateSingleton();
  }

  static inline Ref<T> instance;
};

}  // namespace frame
