/*
 * Opens a loot case as soon as a living user is in its interaction zone. One tick does it all: the
 * trigger is switched off, the parts are animated, the timer for the loot starts, and the
 * statistics and event handlers are told.
 */
#include "engine/core/list.h"
#include "engine/tween/tween.h"
#include "game/ids/tags.h"
#include "game/model/effects/motion.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/services/level/level_stats_service.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/zone_systems.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Opens and counts a case. Its loot is thrown when the delay that starts here is over.
class InteractionZoneLootCaseSystem final : public GameSystem {
    static constexpr float kLidPitch = -20;  // degrees

    // Open removes KRTrigger3D_Active and adds SpawnDelayTimer. Either change takes the case out
    // of this filter, so it is opened and counted once.
    Filter<With<LootCase, TagRef, InteractionZone, CanInteract, RendererRef, KRTrigger3D_Active>,
           Without<SpawnDelayTimer, Spawned>>
        _cases{*this};
    KRInject<IKRLevelStatsService> _stats{*this};

    void Tick() override {
        for (Entity lootCase : _cases) {
            if (!LivingUsersOf(lootCase).empty()) Open(lootCase);
        }
    }

    void Open(Entity lootCase) const {
        lootCase.Delete<KRTrigger3D_Active>();
        RequestMaterial(lootCase, KRTags::Material_Type__Default);
        lootCase.Delete<ScaleCurveAnimation>();
        AnimateOpening(lootCase.Get<LootCase>());
        StartTimer<SpawnDelayTimer>(lootCase, lootCase.Get<LootCase>().spawnDelayValue);
        _stats->IncreaseCollectedLootCases(At(lootCase.Get<TagRef>().tags, 0));
        EventBus::RaiseEvent(&IGameCaseOpenHandler::HandleGameCaseOpen);
    }

    // The lid turns in the first half of the duration, and the rest waits for it. With a duration
    // of 1 s the lid moves until 0.5 s, the root shakes from 0.5 to 1 s, and the content shrinks
    // from 0.5 to 1.5 s. Parts that are not set are skipped.
    static void AnimateOpening(const LootCase& parts) {
        const float half = parts.openAnimationDuration * 0.5f;
        const Shake shake{.strength = kOne * 0.1f, .duration = half, .vibrations = 5, .randomness = 25};
        if (parts.content) Tween::Scale(parts.content, kZero, half * 2).Delay(half).Ease(Ease::InOutElastic);
        if (parts.caseRoot) Tween::ShakeScale(parts.caseRoot, shake).Delay(half).Ease(parts.caseRootEase);
        if (parts.caseLid) Tween::LocalRotate(parts.caseLid, FromEuler(kLidPitch, 0, 0), half).Ease(parts.caseLidEase);
    }
};
KR_SYSTEM(InteractionZoneLootCaseSystem);

}  // namespace game
