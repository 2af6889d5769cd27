/*
 * Puts reward placements, cash cases and chests into the level, offers their rewards and grants
 * what the player takes. A placement whose interaction is complete selects its offer in the reward
 * service and asks the UI to open it. When the UI reports the offer as claimed, the handler reads
 * the selected offer back from the service, removes the placements that are not permanent and runs
 * the one grant that matches the tag. The spawn systems use CanWork, Init or a SpawnDelayTimer on
 * their points to decide when to spawn, and the animation systems open and close the views.
 */
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/rewards/placements.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/waves/waves.h"
#include "game/services/core/random_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/reward_systems.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

// Takes position and rotation from the point and leaves the third setting at its default.
KRPrefabSpawnSettings At(const SceneObject& point) { return {point.Position(), point.Rotation(), {}}; }

}  // namespace

/// Hides a reward loot box once its reward has been opened more often than a day allows.
class RewardLootBoxDisableSystem final : public GameSystem {
    Filter<With<RewardLootBox, RewardPlacement, Spawned>> _boxes{*this};
    KRInject<RewardService> _rewards{*this};

    void Tick() override {
        for (Entity box : _boxes) {
            const KRTag& reward = box.Get<RewardPlacement>().RewardTag;
            // The subtraction allows one opening past the limit before the box is hidden: with a
            // maximum of 3, a count of 3 gives 2 and the box stays, while a count of 4 gives 3 and
            // it goes.
            if (_rewards->GetOpenCount(reward) - 1 >= _rewards->GetMaxOpenCount(reward)) ObjectOf(box).SetActive(false);
        }
    }
};
KR_SYSTEM(RewardLootBoxDisableSystem);

/// Offers the reward of a placement that the player has stood in long enough, when the reward can be had now. A
/// placement back in its pool keeps its trigger, and offers nothing.
class OpenRewardPlacementOfferSystem final : public GameSystem {
    Filter<With<RewardPlacement, InteractionZone, CompleteInteractionRequest, Spawned>> _completed{*this};
    KRInject<RewardService> _rewards{*this};

    void Tick() override {
        for (Entity zone : _completed) {
            const KRTag& reward = zone.Get<RewardPlacement>().RewardTag;
            // The placement is not changed here, so a reward that cannot be opened now can still
            // be offered by a later completed interaction.
            if (!_rewards->CanOpen(reward)) continue;
            // Selected before the broadcast, so that whoever handles the event finds the right
            // offer in the service. The claim handler later reads the same selection.
            _rewards->SelectOffer(reward);
            Broadcast(KREvents::UI__OfferOpenRequest);
        }
    }
};
KR_SYSTEM(OpenRewardPlacementOfferSystem);

/// Grants the offer that the player has just taken.
class ClaimOffersHandlerSystem final : public GameSystem {
    Filter<With<RewardPlacement, Spawned>> _placements{*this};
    Filter<With<CashCaseSpawnPoints>, Without<SpawnDelayTimer>> _cashPoints{*this};
    Filter<With<GoldWeaponRewardProgression>> _goldWeapons{*this};
    Filter<With<EnergyDrinkRewardProgression>> _energyDrinks{*this};
    Filter<With<WaveTarget, AnimatorRef>> _squad{*this};
    KRInject<RewardService> _rewards{*this};
    KRInject<IItemService<int>> _wallet{*this};
    KRInject<KRBonusStuffService> _bonusGear{*this};
    KRInject<KRStuffService> _gear{*this};
    KRInject<LootBoxService> _lootBoxes{*this};

    static constexpr float kDrinkTime = 1.5f;  // seconds of the drinking, before the drink works

    void Tick() override {
        if (!HasEventCallback(KREvents::UI__OfferClaimed)) return;
        // Copied into a local, so that the steps below do not depend on what the service holds
        // after the next call.
        const KRTag offer = _rewards->GetCurrentSelectedOffer();
        _rewards->ForgetEarnedOffer();  // Granted in this frame's save.
        DestroyClaimedRewardPlacement(offer);
        // The tag is compared with each known reward in turn. An offer that matches none of them
        // grants nothing, though its placement has been removed by then.
        if (offer == KRTags::Rewards__ExtraCash) HandleExtraCashOffer();
        if (offer == KRTags::Rewards__GoldWeapon) HandleGoldWeaponOffer();
        if (offer == KRTags::Rewards__Energy_Drink) HandleEnergyDrinkOffer();
        if (offer == KRTags::Rewards__RecoverHealth) HandleRecoverHealthOffer();
        if (offer == KRTags::Rewards__StuffChest) HandleStuffChestOffer();
        if (offer == KRTags::Rewards__Reward_Loot_Box) HandleRewardLootBoxOffer();
    }

    void DestroyClaimedRewardPlacement(const KRTag& offer) const {
        for (Entity placement : _placements) {
            const auto& data = placement.Get<RewardPlacement>();
            // Permanent placements stay and can offer the reward again. GetOrAdd leaves a single
            // request on a placement that is already marked for removal.
            if (data.RewardTag == offer && !data.IsPermanent) placement.GetOrAdd<DestroyImmediateSelfRequest>();
        }
    }

    void HandleExtraCashOffer() const {
        // The same service value is written on the label of the open cash case, so the player is
        // paid what the label says as long as that value does not change in between.
        _wallet->Add(KRTags::Items__Cash, _rewards->GetCurrentExtraCashValue());
        // Holds the points back, because SpawnCashCaseSystem would otherwise put out a new case as
        // soon as the claimed one is gone. Points that are already waiting are not in this filter
        // and keep their time.
        for (Entity point : _cashPoints) StartTimer<SpawnDelayTimer>(point, _rewards->GetRandomRespawnCashDelay());
    }

    void HandleGoldWeaponOffer() const {
        // Ends the bubbles for this weapon: NotifyGoldWeaponRewardSystem still visits the
        // progression but returns early on a claimed one.
        for (Entity progression : _goldWeapons) progression.Get<GoldWeaponRewardProgression>().IsClaimed = true;
        _bonusGear->Equip(_rewards->GetGoldWeaponTag());
    }

    void HandleEnergyDrinkOffer() const {
        for (Entity progression : _energyDrinks) {
            progression.Get<EnergyDrinkRewardProgression>().IsClaimed = true;
            // CanWork and the timer go on together. ActivateEnergyDrinkRewardSystem asks for the
            // first without the second, so the boost begins 1.5 seconds after the claim, while the
            // squad plays the drinking animation from the start.
            progression.GetOrAdd<CanWork>();
            StartTimer<InitDelayTimer>(progression, kDrinkTime);
        }
        for (Entity unit : _squad) unit.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::Drink);
    }

    void HandleRecoverHealthOffer() const {
        for (Entity unit : _squad) {
            // Heals by exactly what is missing, so a unit with 40 of 100 gets 60. Units without
            // Health are passed over.
            if (const auto* health = unit.TryGet<Health>()) HealWithEffect(unit, health->maxValue - health->value);
        }
    }

    void HandleRewardLootBoxOffer() const { _lootBoxes->AddLootBox(KRTags::LootBox__Reward, 1); }

    void HandleStuffChestOffer() const {
        for (const KRTag& blueprint : _gear->GetAllBlueprints()) {
            // Moves the blueprints from the temporary store into the permanent one by their whole
            // count; types with a count of zero are skipped.
            if (const int count = _gear->GetTempBlueprint(blueprint); count > 0) _gear->AddBlueprint(blueprint, count);
        }
        for (const StuffPiece& piece : _gear->GetAllTempStuffsTypes()) {
            // Gear is added one copy per call, so a count of 3 means three calls. The count is
            // read again on each pass, which is why the temporary store must not change until the
            // loop is done.
            for (int copy = 0; copy < _gear->GetTempStuff(piece); ++copy) _gear->AddStuff(piece.stuff, piece.rarity);
        }
        // Cleared last, since the loops above read their counts from it. Left uncleared, the same
        // gear would be granted again with the next chest.
        _gear->ResetTempBlueprint();
        _gear->ResetTempStuff();
    }
};
KR_SYSTEM(ClaimOffersHandlerSystem);

/// Puts a cash case at one of its points whenever none stands in the level and the point is not waiting.
class SpawnCashCaseSystem final : public GameSystem {
    Filter<With<CashCase, Spawned>> _cases{*this};
    Filter<With<CashCaseSpawnPoints>, Without<SpawnDelayTimer>> _points{*this};

    void Tick() override {
        if (!_cases.IsEmpty()) return;
        for (Entity point : _points) {
            const auto& spawner = point.Get<CashCaseSpawnPoints>();
            // An empty list has to be skipped before the draw, whose upper bound would otherwise
            // be -1.
            if (spawner.Points.empty()) continue;
            // The upper bound is the last index, so four points are drawn from 0 to 3.
            const SceneObject& at =
                *spawner.Points[RandomService::Range(0, static_cast<int>(spawner.Points.size()) - 1)];
            const Entity cashCase = SpawnEntity(spawner.Prefab, At(at));
            const auto view = EntityOf(*cashCase.Get<CashCase>().ViewObject);
            if (!view) return;
            auto& caseView = view->Get<CashCaseView>();
            // The view has to begin closed and without its label. ToggleOpened acts only on a
            // difference, so a flag left at true would swallow the first opening, and the label
            // with it.
            caseView.LabelObject->SetActive(false);
            caseView.IsOpened = false;
        }
    }
};
KR_SYSTEM(SpawnCashCaseSystem);

/// Offers what the last levels left lying about, once, when the level holds any.
class SpawnStuffChestSystem final : public GameSystem {
    Filter<With<StuffChestSpawnPoint, CanWork>> _points{*this};
    KRInject<KRStuffService> _gear{*this};

    void Tick() override {
        for (Entity point : _points) {
            // Removed before the check, so the point is used up even when there is nothing to
            // offer; gear that turns up later does not bring out a chest here unless CanWork is
            // set again.
            point.Delete<CanWork>();
            if (!_gear->ExistTempStuff()) continue;
            const Entity chest = SpawnEntity(point.Get<StuffChestSpawnPoint>().Prefab, At(ObjectOf(point)));
            if (const auto view = EntityOf(*chest.Get<StuffChest>().ViewObject))
                view->Get<StuffChestView>().IsOpened = false;
        }
    }
};
KR_SYSTEM(SpawnStuffChestSystem);

class SpawnRewardLootBoxSystem final : public GameSystem {
    Filter<With<RewardLootBoxSpawnPoint, CanWork>> _points{*this};

    void Tick() override {
        for (Entity point : _points) {
            // Its removal makes the point spawn one box for each time that CanWork is set.
            point.Delete<CanWork>();
            const Entity box = SpawnEntity(point.Get<RewardLootBoxSpawnPoint>().Prefab, At(ObjectOf(point)));
            if (const auto view = EntityOf(*box.Get<RewardLootBox>().ViewObject)) {
                view->Get<RewardLootBoxView>().IsOpened = false;
            }
        }
    }
};
KR_SYSTEM(SpawnRewardLootBoxSystem);

/// Each point puts its placement into the level once.
class SpawnRewardPlacementSystem final : public GameSystem {
    Filter<With<RewardPlacementSpawnPoint>, Without<Init>> _points{*this};

    void Tick() override {
        for (Entity point : _points) {
            SpawnObject(*_pools, point.Get<RewardPlacementSpawnPoint>().PlacementPrefab, At(ObjectOf(point)));
            // Marks the point as used, which takes it out of the filter; without it a new
            // placement would appear on every tick.
            point.Add<Init>();
        }
    }
};
KR_SYSTEM(SpawnRewardPlacementSystem);

/// Opens a case or a chest while someone stands at it, and closes it when they leave.
bool ToggleOpened(Entity zone, bool& isOpened) {
    // The caller's flag holds the last state that was sent to the animator. The animator is
    // touched only when CanInteract differs from it, and the result tells the caller that a change
    // has just happened.
    const bool admitted = zone.Has<CanInteract>();
    if (isOpened == admitted) return false;
    isOpened = admitted;
    zone.Get<AnimatorRef>().instance->SetBool(AnimatorHashStrings::IsOpened, admitted);
    return true;
}

/// The cash case also shows how much it holds while it is open.
class ControlCashCaseAnimationsSystem final : public GameSystem {
    static constexpr float kLabelTime = 0.2f;   // seconds
    static constexpr float kLabelDelay = 0.3f;  // seconds

    Filter<With<CashCaseView, InteractionZone, KRTrigger3D_Active, AnimatorRef>> _cases{*this};
    KRInject<RewardService> _rewards{*this};

    void Tick() override {
        for (Entity cashCase : _cases) {
            auto& view = cashCase.Get<CashCaseView>();
            if (!ToggleOpened(cashCase, view.IsOpened)) continue;
            // Reached only on a change, so the label's tween is started once per opening or
            // closing and not on every tick.
            view.IsOpened ? ShowRewardLabel(view) : HideRewardLabel(view);
        }
    }

    void ShowRewardLabel(const CashCaseView& view) const {
        const Ref<SceneObject>& label = view.LabelObject;
        label->SetActive(true);
        // Stops a shrinking tween that may still run from a quick leave and return; its completion
        // would switch off the label that has just been shown.
        Tween::StopAll(label);
        // Waits 0.3 seconds and grows for 0.2, so the label has its full size half a second after
        // the case starts to open.
        Tween::Scale(label, kOne, kLabelTime).From(kZero).Ease(Ease::OutCubic).Delay(kLabelDelay);
        const auto entity = EntityOf(*label);
        if (const auto* cash = entity ? entity->TryGet<ExtraCashRewardView>() : nullptr) {
            cash->Text->SetText(fmt::format("{0}", _rewards->GetCurrentExtraCashValue()));
        }
    }

    static void HideRewardLabel(const CashCaseView& view) {
        // A copy of the reference and not an alias, because the completion callback runs after
        // this method has returned and captures it by value.
        const Ref<SceneObject> label = view.LabelObject;
        Tween::StopAll(label);
        // The label is switched off only when the shrinking is complete; doing it at once would
        // hide the animation.
        Tween::Scale(label, kZero, kLabelTime).From(kOne).Ease(Ease::InCubic).OnComplete(*label, [label] {
            label->SetActive(false);
        });
    }
};
KR_SYSTEM(ControlCashCaseAnimationsSystem);

class ControlStuffChestAnimationsSystem final : public GameSystem {
    Filter<With<StuffChestView, InteractionZone, KRTrigger3D_Active>> _chests{*this};

    void Tick() override {
        // The result is ignored, since a chest has no label to show or hide. The flag is passed by
        // reference and updated in the view itself.
        for (Entity chest : _chests) ToggleOpened(chest, chest.Get<StuffChestView>().IsOpened);
    }
};
KR_SYSTEM(ControlStuffChestAnimationsSystem);

}  // namespace game
