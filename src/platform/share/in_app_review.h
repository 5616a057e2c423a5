#pragma once

#include "engine/assets/async.h"

namespace platform {

/// Stands in for the store's review dialog. There is no store page to rate, so the request is refused and the game goes
/// on at once, rather than waiting for the player to close a dialog that never showed.
struct InAppReview {
  /// The store's permission to show the dialog once.
  struct Info {};

  static engine::Async<Info> RequestReviewFlow() {
    const auto work = engine::Async<Info>::Begin();
    work.Fail("there is no store page to rate");
    return work;
  }
  static engine::Async<> LaunchReviewFlow(Info) { return Succeeded<std::monostate>(); }

 private:
  template <class T>
  static engine::Async<T> Succeeded() {
    const auto work = engine::Async<T>::Begin();
    work.Succeed();
    return work;
  }
};

}  // namespace platform
