#pragma once

#include "engine/assets/async.h"

namespace platform {

/// Stands in for the store's review dialog. There is no store page to rate, so both steps succeed with nothing shown.
struct InAppReview {
  /// The store's permission to show the dialog once.
  struct Info {};

  static engine::Async<Info> RequestReviewFlow() { return Succeeded<Info>(); }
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
