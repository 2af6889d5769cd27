/*
 * Waits a frame before each call to the store, so Ready is not raised inside the call that asks
 * for the form.
 */
#include "game/services/core/review_service.h"

#include "engine/core/wait.h"
#include "engine/device/store_review.h"

namespace game {

bool ReviewService::IsReady() const { return StoreReview::Get().IsReady(); }

Task<> ReviewService::RequestReviewInfoCoroutine() {
    co_await NextFrame();
    if (StoreReview::Get().Request()) Ready.Raise();
}

Task<> ReviewService::LaunchReviewFlowCoroutine() {
    co_await NextFrame();
    StoreReview::Get().Launch();
}

}  // namespace game
