#include "playtest/bot.h"

#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameters.h"
#include "game/services/core/tutorial_service.h"
#include "game/services/meta/reward_service.h"

// The offers of a mission: which the bot takes, and which bubbles it taps for one.

namespace playtest {
namespace {

constexpr float kHealBelow = 0.35f;  // of the player's health, under which it watches an advert for a heal

}  // namespace

bool Bot::AnswerOffer() {
    if (!IsShown(KRScreens::Screens__Offer)) return false;
    _hands.ReleaseStick();
    // Taken are the offer that the tutorial asks for, while it is free, and the heal that the bot asked for.
    const RewardService& rewards = GameRun::Get<RewardService>();
    const bool isAsked = GameRun::Get<TutorialService>().GetCurrentTutorialStepData().stepTag ==
                         KRTags::TutorialSteps__Claim_cash_reward_offer;
    const KRTag offer = rewards.GetCurrentSelectedOffer();
    // A place that offers again and again while the player stands in it is taken up once.
    const bool isNew = std::ranges::find(_claimed, offer) == _claimed.end();
    const bool takes = (isAsked && rewards.IsRewardFree(offer)) || (_habits.takesEveryOffer && isNew) ||
                       (_wantsHeal && offer == KRTags::Rewards__RecoverHealth);
    if (_hands.TryTap(takes ? "Screens/Offer/Claim" : "Screens/Offer/Refuse")) {
        _wantsHeal = false;
        if (takes) _claimed.push_back(offer);
    } else {
        _hands.Run().RunFrame();
    }
    return true;
}

bool Bot::AskForOffer(Entity player) {
    const auto* health = player.TryGet<Health>();
    if (_habits.takesEveryOffer) {
        const std::pair<const char*, KRTag> bubbles[] = {{"GoldWeaponBubble", KRTags::Rewards__GoldWeapon},
                                                         {"EnergyDrinkBubble", KRTags::Rewards__Energy_Drink},
                                                         {"RecoverHealthBubble", KRTags::Rewards__RecoverHealth}};
        const bool isHurt = health && health->value < health->maxValue;
        for (const auto& [bubble, offer] : bubbles) {
            const bool isWanted = std::ranges::find(_claimed, offer) == _claimed.end() &&
                                  (isHurt || offer != KRTags::Rewards__RecoverHealth);
            if (isWanted && _hands.TryTap(bubble)) return true;
        }
    }
    if (!_habits.watchesAdverts || !health || health->value >= kHealBelow * health->maxValue) return false;
    _wantsHeal = _hands.TryTap("RecoverHealthBubble");
    return _wantsHeal;
}

}  // namespace playtest
