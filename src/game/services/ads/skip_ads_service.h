#pragma once

#include <string_view>

#include "game/services/level/item_service.h"

namespace korvane {
class IKRAnalyticsService;
}

namespace game {

class IKRLevelService;
class TechService;

/// Pass'lets: the wallet's item that stands in for one rewarded ad.
class SkipAdsService final : public IKRService {
public:
    SkipAdsService();

    bool CanSkip() const;
    /// Spends one if there is one, and says whether it did.
    bool IsSkip(std::string_view placement);

private:
    KRInject<IItemService<int>> _itemService;
    KRInject<IKRAnalyticsService> _analyticsService;
    KRInject<IKRLevelService> _levelService;
    KRInject<TechService> _techService;
};

}  // namespace game
