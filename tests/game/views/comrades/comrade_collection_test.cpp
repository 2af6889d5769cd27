/*
 * Opens the squad screen and checks that the heading over the reserves is shown only while an
 * unlocked comrade is left unequipped. The state is changed through the comrade service, and the
 * screen has to follow it while open.
 */
#include <gmock/gmock.h>

#include "game/game_test.h"
#include "game/ids/comrades.h"
#include "game/ids/screens.h"
#include "game/services/meta/comrade_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// The real squad screen, shown without the flow.
class ComradeCollectionTest : public GameTest {
protected:
    static bool IsHeadingShown() {
        return Get<IKRUIService>().GetScreenRootGO(KRScreens::Screens__Comrades)->Find("Content/Bar")->IsActive();
    }
};

TEST_F(ComradeCollectionTest, TheReservesHeadingAndItsSortShowOnlyWithSomeoneUnderThem) {
    KRComradeService& comrades = Get<KRComradeService>();
    comrades.Unlock(KRComrades::Rookie);
    comrades.Equip(KRComrades::Rookie, 0);
    // The premise of the test: the only unlocked comrade is equipped, so nobody is in reserve.
    ASSERT_THAT(comrades.GetUnlockComrades(false), testing::IsEmpty());

    Get<IKRUIService>().ShowScreen(KRScreens::Screens__Comrades);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsHeadingShown());

    comrades.Unequip(0);
    RunFrames();
    EXPECT_TRUE(IsHeadingShown());
}

}  // namespace
}  // namespace game
