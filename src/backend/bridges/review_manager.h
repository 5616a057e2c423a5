#pragma once

#include "frame/core/singleton_behaviour.h"

namespace backend {

/// Asks the store for its review dialog.
class ReviewManager : public SingletonBehaviour<ReviewManager> {
 public:
  /// `onFinish` is told whether the flow ended without an error.
  void RequestReview(Action<bool> onFinish) { StartRoutine(review = Review(std::move(onFinish))); }
  /// Stops the latest request, without its callback.
  void Reset() { review.Stop(); }

 private:
  static Routine Review(Action<bool> onFinish);

  Routine review;
};

}  // namespace backend
