#include "engine/core/list.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/camera/camera.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/rewards/placements.h"
#include "game/model/tutorial/tutorial_steps.h"
#include "game/services/core/screen_geometry.h"
#include "game/services/core/tutorial_service.h"
#include "game/systems/game_system.h"
#include "game/systems/tutorial/tutorial_systems.h"

namespace game {
namespace {

/// What the tutorial makes of its current step.
class TutorialStepSystem : public GameSystem {
protected:
    bool IsRunning() const { return _tutorial->IsRunning(); }
    const KRTag& CurrentStep() const { return _tutorial->GetCurrentTutorialStepData().stepTag; }

    KRInject<TutorialService> _tutorial{*this};
};

void SetActive(SceneObject& object, bool active) {
    if (object.IsActive() != active) object.SetActive(active);
}

}  // namespace

/// Hides its objects during their steps. Once the tutorial is over they stay as they are.
class LockByTutorialStepsSystem final : public TutorialStepSystem {
    Filter<With<LockByTutorialSteps, TransformRef>> _locks{*this};

    void Tick() override {
        if (!IsRunning()) return;
        for (Entity lock : _locks) {
            SetActive(ObjectOf(lock), !HasTag(lock.Get<LockByTutorialSteps>().TutorialSteps, CurrentStep()));
        }
    }
};
KR_SYSTEM(LockByTutorialStepsSystem);

/// Shows its objects during their steps only, and never outside the tutorial.
class UnlockByTutorialStepsSystem final : public TutorialStepSystem {
    Filter<With<UnlockByTutorialSteps, TransformRef>> _unlocks{*this};

    void Tick() override {
        for (Entity unlock : _unlocks) {
            SetActive(ObjectOf(unlock),
                      IsRunning() && HasTag(unlock.Get<UnlockByTutorialSteps>().TutorialSteps, CurrentStep()));
        }
    }
};
KR_SYSTEM(UnlockByTutorialStepsSystem);

/// Starts, completes and reverts the current step, once the level's objects are in place.
class TutorialSystem final : public TutorialStepSystem {
    KRInject<IKRContainer> _container{*this};

    void Tick() override {
        if (!_pools->IsInitialized() || !IsRunning()) return;
        _tutorial->CheckCurrentTutorialStepStarted(GetWorld(), *_container);
        _tutorial->CheckCurrentTutorialStepCompleted(GetWorld(), *_container);
        _tutorial->CheckCurrentTutorialStepRevert(GetWorld(), *_container);
    }
};
KR_SYSTEM(TutorialSystem);

/// Keeps pickups out of reach during their steps. What is being carried, collected or destroyed is left alone.
class ActivateColliderInTutorialSystem final : public TutorialStepSystem {
    Filter<With<DeactivateColliderOnTutorialStep, Spawned, ColliderRef>,
           Without<IsBusy, StackMove, DestroyImmediateSelfRequest>>
        _pickups{*this};

    void Tick() override {
        if (!IsRunning()) return;
        for (Entity pickup : _pickups) {
            Collider& collider = *pickup.Get<ColliderRef>().instance;
            const bool off = Contains(pickup.Get<DeactivateColliderOnTutorialStep>().TutorialSteps, CurrentStep());
            if (collider.IsEnabled() == off) collider.SetEnabled(!off);
        }
    }
};
KR_SYSTEM(ActivateColliderInTutorialSystem);

/// Chooses what the arrows lead the player to during the current step, and shows a new goal with the camera once.
class SetTutorialArrowTargetSystem final : public TutorialStepSystem {
    struct CameraFocus {
        float time = 0;              ///< Seconds from the request.
        std::optional<float> delay;  ///< Seconds before the camera turns to it.
    };

    Filter<With<HintTarget>> _hints{*this};
    Filter<With<UnlockClosedArea>> _areas{*this};
    Filter<With<LootBox, Spawned>> _lootBoxes{*this};
    Filter<With<StuffRef, Spawned>> _gear{*this};
    Filter<With<BlueprintGraphicData, Spawned>> _blueprints{*this};
    Filter<With<Civilian>> _civilians{*this};
    Filter<With<SaveCiviliansZone>> _saveZones{*this};
    Filter<With<RewardPlacement, Spawned>> _placements{*this};
    Filter<With<InteractionZoneScreenUI>> _screenZones{*this};
    Filter<With<LobbyExitZone>> _exits{*this};

    PackedEntity _previousGoal;

    void Tick() override {
        for (Entity entity : _hints) {
            HintTarget& hint = entity.Get<HintTarget>();
            hint.CurrentTargetPackedEntity = {};
            if (IsRunning() && _tutorial->IsCurrentTutorialStepStarted()) Guide(hint, CurrentStep());
        }
    }

    void Guide(HintTarget& hint, const KRTag& step) {
        using T = KRTags;
        if (step == T::TutorialSteps__Unlock_area_1)
            return Remember(hint, Area(T::ClosedAreas__ClosedArea_1), {{4, 2}});
        if (step == T::TutorialSteps__First_Collect_Lootbox) return Point(hint, _lootBoxes.First());
        if (step == T::TutorialSteps__First_Collect_Stuff) return Point(hint, _gear.First());
        if (step == T::TutorialSteps__Unlock_area_2)
            return Remember(hint, Area(T::ClosedAreas__ClosedArea_2), {{2, 1}});
        if (step == T::TutorialSteps__First_Collect_Blueprint) return Point(hint, _blueprints.First());
        if (step == T::TutorialSteps__Pickup_civilian) return Point(hint, _civilians.First());
        if (step == T::TutorialSteps__Save_civilian) return Remember(hint, _saveZones.First(), {{3, 0.6f}});
        if (step == T::TutorialSteps__Claim_cash_reward_offer) return Remember(hint, CashPlacement(), {});
        if (step == T::TutorialSteps__Show_inventory_screen || step == T::TutorialSteps__Second_show_inventory_screen) {
            return Remember(hint, ScreenZone(KREvents::UI__OpenInventory), {{2, {}}});
        }
        if (step == T::TutorialSteps__Load_next_level || step == T::TutorialSteps__Load_next_level2) {
            return Remember(hint, _exits.First(), {{2, 0.5f}});
        }
        if (step == T::TutorialSteps__Show_Comrade_Screen) {
            return Remember(hint, ScreenZone(KREvents::UI__OpenComrades), {{2, {}}});
        }
        _previousGoal = {};
    }

    static void Point(HintTarget& hint, std::optional<Entity> goal) {
        if (goal) hint.CurrentTargetPackedEntity = goal->Pack();
    }

    /// The arrows follow a new goal from the next frame on.
    void Remember(HintTarget& hint, std::optional<Entity> goal, std::optional<CameraFocus> focus) {
        hint.CurrentTargetPackedEntity = _previousGoal;
        if (!goal || goal->Pack() == _previousGoal) return;
        _previousGoal = goal->Pack();
        if (!focus) return;
        if (focus->delay) {
            Broadcast(KREvents::Cameras__TutorialCameraFocusWithDelay, CurrentStep(), focus->time, *focus->delay);
        } else {
            Broadcast(KREvents::Cameras__TutorialCameraFocusWithoutDelay, CurrentStep(), focus->time);
        }
    }

    std::optional<Entity> Area(const KRTag& area) const {
        for (Entity entity : _areas) {
            if (entity.Get<UnlockClosedArea>().areaTag == area) return entity;
        }
        return std::nullopt;
    }

    std::optional<Entity> CashPlacement() const {
        for (Entity entity : _placements) {
            if (entity.Get<RewardPlacement>().RewardTag == KRTags::Rewards__ExtraCash) return entity;
        }
        return std::nullopt;
    }

    std::optional<Entity> ScreenZone(const KREvent& opens) const {
        for (Entity entity : _screenZones) {
            if (entity.Get<InteractionZoneScreenUI>().EventToOpenScreen == opens) return entity;
        }
        return std::nullopt;
    }
};
KR_SYSTEM(SetTutorialArrowTargetSystem);

/// The arrow at the player's feet turns towards a goal that is off the screen.
///
/// While the camera looks away from the arrow's holder, to show a goal, the holder stands at the screen's edge and its
/// arrow would run into the bars there: the arrow waits until the holder is back within the border of the arrows.
class ToggleHintTargetSystem final : public GameSystem {
    Filter<With<HintTarget>> _hints{*this};
    Filter<With<CameraRef, MainCamera>> _cameras{*this};
    Filter<With<NotificationBorder, TransformRef>> _borders{*this};

    bool IsOnScreen(const SceneObject& arrow) const {
        const auto camera = _cameras.First();
        const auto border = _borders.First();
        if (!camera || !border) return true;
        return IsPointInside(RectTransform::Of(ObjectOf(*border)), *camera->Get<CameraRef>().instance,
                             arrow.Position());
    }

    void Tick() override {
        for (Entity entity : _hints) {
            const HintTarget& hint = entity.Get<HintTarget>();
            SceneObject& arrow = *hint.TutorialArrowTransform;
            const auto goal = Unpack(hint.CurrentTargetPackedEntity);
            if (!goal) {
                SetActive(arrow, false);
                continue;
            }
            const Vec3 direction = Flat(PositionOf(*goal) - arrow.Position());
            if (Length(direction) > 0) arrow.SetRotation(LookRotation(direction));
            SetActive(arrow, !hint.TargetIsVisible && IsOnScreen(arrow));
        }
    }
};
KR_SYSTEM(ToggleHintTargetSystem);

/// An arrow hovers over a goal that the camera shows.
class PointHintSystem final : public GameSystem {
    Filter<With<HintTarget>> _hints{*this};
    Filter<With<ArrowHolder>> _holders{*this};

    void Tick() override {
        const auto holder = _holders.First();
        if (!holder) return;
        SceneObject& arrow = *holder->Get<ArrowHolder>().PointArrow;
        for (Entity entity : _hints) {
            const HintTarget& hint = entity.Get<HintTarget>();
            const auto goal = Unpack(hint.CurrentTargetPackedEntity);
            const bool shows = goal && hint.TargetIsVisible;
            SetActive(arrow, shows);
            if (shows) arrow.SetPosition(PositionOf(*goal));
        }
    }
};
KR_SYSTEM(PointHintSystem);

}  // namespace game
