/*
 * Checks that the lobby's content leaves a gap at the bottom of the screen while ads are on, and
 * reaches down to the edge once the no-ads product is granted.
 */
#include <gmock/gmock.h>

#include "engine/ui/rect_transform.h"
#include "game/game_test.h"
#include "game/ids/products.h"
#include "game/ids/screens.h"
#include "game/services/ads/ads_service.h"
#include "game/services/meta/product_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using AdViewsTest = GameTest;

TEST_F(AdViewsTest, TheLobbyKeepsClearOfTheBannerUntilNoAdsIsBought) {
    // Measured anew at each call, so the same lambda serves before and after the purchase.
    const auto bottom = [] {
        const SceneObject& lobby = *Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Lobby);
        return lobby.Find("Content")->Require<RectTransform>().ScreenRect().Min().y -
               lobby.Require<RectTransform>().ScreenRect().Min().y;
    };
    EXPECT_GT(bottom(), 0);
    Get<ProductService>().Grant(KRProducts::No_Ads);
    RunFrames(2);
    EXPECT_TRUE(Get<IAdsService>().IsNoAds());
    EXPECT_FLOAT_EQ(bottom(), 0);
}

}  // namespace
}  // namespace game
