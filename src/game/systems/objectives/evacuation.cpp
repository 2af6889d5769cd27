#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/waves/waves.h"
#include "game/services/core/vibration_service.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/evacuation_systems.h"
#include "game/systems/objectives/loads.h"
#include "game/systems/objectives/pickups.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

template <class... Excluded>
using LivingCarriers = Filter<With<Character, DragTarget, DragHolderPoint, Init, Spawned>, Without<Die, Excluded...>>;

}  // namespace

/// The save zone works only while somebody has a load.
class SaveZoneToggleSystem final : public GameSystem {
    Filter<With<SaveCiviliansZone>> _zones{*this};
    LivingCarriers<> _carriers{*this};

    void Tick() override {
        for (Entity zone : _zones) SetTag<CanWork>(zone, !_carriers.IsEmpty());
    }
};
KR_SYSTEM(SaveZoneToggleSystem);

/// Sends every carrier to the van when the player has waited in the save zone, even one that is still fetching.
class SaveCiviliansZoneTriggerSystem final : public GameSystem {
    static constexpr float kHandOverDelay = 0.3f;  // seconds, in which the van's door opens

    Filter<With<SaveCiviliansZone, InteractionZone, CompleteInteractionRequest>> _completed{*this};
    LivingCarriers<Saving> _carriers{*this};

    void Tick() override {
        if (_completed.IsEmpty()) return;
        for (Entity carrier : _carriers) {
            carrier.Add<Saving>();
            StartTimer<IgnoreInteractTimer>(carrier, kHandOverDelay);
        }
    }
};
KR_SYSTEM(SaveCiviliansZoneTriggerSystem);

/// Throws a load into the van: a comrade's from nearby, the player's from anywhere.
class CompleteDragObjectsSystem final : public GameSystem {
    static constexpr float kThrowRange = 7;    // metres
    static constexpr float kThrowTime = 0.4f;  // seconds

    Filter<With<Character, DragTarget, DragHolderPoint, Saving, Spawned, Init>, Without<Die, IgnoreInteractTimer>>
        _sent{*this};
    Filter<With<EvacuationZone>> _vans{*this};
    KRInject<IVibrationService> _vibration{*this};

    void Tick() override {
        const auto van = GetEvacuationZone();
        if (!van) return;
        for (Entity carrier : _sent) {
            const bool inRange =
                carrier.Has<Player>() || DistanceXZ(PositionOf(carrier), PositionOf(*van)) <= kThrowRange;
            if (const auto load = LoadOf(carrier); load && inRange) HandOver(carrier, *load, *van);
        }
    }

    /// Only the first counts.
    std::optional<Entity> GetEvacuationZone() const { return _vans.First(); }

    void HandOver(Entity carrier, Entity load, Entity van) const {
        Dismiss(carrier);
        CreditMissionItem(load);
        SetCarriedPose(load, false);
        ObjectOf(load).SetParent(nullptr);
        PlaySound(KRTags::Audio__Drop_hostage);
        load.Set(ThrowInto(van));
        _vibration->PlayVibro(KRTags::Vibration__CivilianInteract);
    }

    static StackMove ThrowInto(Entity van) {
        StackMove flight;
        flight.DestroyOnComplete = true;
        flight.TargetPoint = van.Get<EvacuationZone>().ThrowPoint;
        flight.MaxTimer = kThrowTime;
        flight.TargetScale = kOne;
        return flight;
    }
};
KR_SYSTEM(CompleteDragObjectsSystem);

/// Keeps the van's door open while a carrier is on its way.
class ControlSwatVanDoorSystem final : public GameSystem {
    Filter<With<SwatVan, AnimatorRef>> _vans{*this};
    Filter<With<Saving>> _sent{*this};

    void Tick() override {
        const bool open = ExistSavingCivilians();
        for (Entity van : _vans) {
            if (std::exchange(van.Get<SwatVan>().IsDoorOpened, open) == open) continue;
            van.Get<AnimatorRef>().instance->SetInteger(AnimatorHashStrings::State, open ? 1 : 0);
        }
    }

    bool ExistSavingCivilians() const { return !_sent.IsEmpty(); }
};
KR_SYSTEM(ControlSwatVanDoorSystem);

/// Shrinks the save zone away once there is nobody left to save.
class HideSaveZoneSystem final : public GameSystem {
    static constexpr float kShrinkTime = 0.5f;  // seconds

    Filter<With<HideSaveZoneRequest>> _requests{*this};
    Filter<With<SaveCiviliansZone>> _zones{*this};

    void Tick() override {
        if (_requests.IsEmpty()) return;
        for (Entity zone : _zones) Tween::Scale(ObjectOf(zone), kZero, kShrinkTime).Ease(Ease::InBack);
    }
};
KR_SYSTEM(HideSaveZoneSystem);

}  // namespace game
