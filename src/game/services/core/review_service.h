#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "game/ids/namespace.h"
#include "korvane/core/service.h"

namespace game {

/// The saved flag that is there once the rate-us screen has shown.
inline constexpr std::string_view kRateUsSaveKey = "RateUs";

/// The store's form for rating the game, which must be asked for before it can be shown.
class IReviewService : public IKRService {
public:
    Signal<> Ready;

    virtual bool IsReady() const = 0;
    /// Raises Ready, unless the store fails.
    virtual Task<> RequestReviewInfoCoroutine() = 0;
    /// Shows nothing unless it is ready.
    virtual Task<> LaunchReviewFlowCoroutine() = 0;
};

/// Answers a frame later, as a store never answers inside the call.
class ReviewService final : public IReviewService {
public:
    bool IsReady() const override;
    Task<> RequestReviewInfoCoroutine() override;
    Task<> LaunchReviewFlowCoroutine() override;
};

}  // namespace game
