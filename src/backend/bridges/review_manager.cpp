/*
 * Runs the store's review in two awaited steps, a request and then the launch, and reports the
 * outcome through one callback.
 */
#include "backend/bridges/review_manager.h"

#include "engine/scene/component_type.h"
#include "platform/share/in_app_review.h"

namespace backend {

REGISTER_COMPONENT(ReviewManager)

Routine ReviewManager::Review(Action<bool> onFinish) {
  const auto request = platform::InAppReview::RequestReviewFlow();
  co_await request;
  // The launch needs the request's result, so a failed request ends here.
  if (request.IsFailed()) co_return onFinish(false);

  const auto flow = platform::InAppReview::LaunchReviewFlow(request.Result());
  co_await flow;
  onFinish(!flow.IsFailed());
}

}  // namespace backend
