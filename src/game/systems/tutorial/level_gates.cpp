#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/player/player.h"
#include "game/model/tutorial/tutorial_steps.h"
#include "game/model/waves/waves.h"
#include "game/services/core/tutorial_service.h"
#include "game/services/level/level_service.h"
#include "game/systems/game_system.h"
#include "game/systems/tutorial/level_gate_systems.h"
#include "korvane/core/extensions.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Lets the waves of every level run. On the first, they hold while a civilian is waiting to be carried.
class ControlWaveWorkingOnTutorialLevelSystem final : public GameSystem {
    static constexpr int kTutorialLevel = 0;

    Filter<With<WavesProgression>> _waves{*this};
    Filter<With<Draggable>, Without<IsBusy>> _waiting{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        for (Entity waves : _waves) {
            SetTag<CanWork>(waves, _levels->GetCurrentLevel() != kTutorialLevel || _waiting.IsEmpty());
        }
    }
};
KR_SYSTEM(ControlWaveWorkingOnTutorialLevelSystem);

/// Switches a zone off for the length of its step. After the tutorial the zones stay as they are.
class DeactivateInteractionsInTutorialSystem final : public GameSystem {
    Filter<With<DeactivateInteractionOnTutorialStep, CanWork>> _zones{*this};
    KRInject<TutorialService> _tutorial{*this};

    void Tick() override {
        if (_tutorial->GetCurrentTutorialStepIndex() < 0) return;
        for (Entity zone : _zones) {
            const KRTag& step = _tutorial->GetCurrentTutorialStepData().stepTag;
            SetTag<KRTrigger3D_Active>(zone, zone.Get<DeactivateInteractionOnTutorialStep>().TutorialStep != step);
        }
    }
};
KR_SYSTEM(DeactivateInteractionsInTutorialSystem);

/// Points the way to the save zone while a civilian is carried, unless the tutorial's own arrow does.
class HintForMoveToSaveZoneSystem final : public GameSystem {
    Filter<With<HintTarget>> _hints{*this};
    Filter<With<Character, DragTarget, DragHolderPoint, Init, Spawned>, Without<Die, Saving>> _carriers{*this};
    Filter<With<SaveCiviliansZone>> _saveZones{*this};
    KRInject<TutorialService> _tutorial{*this};

    void Tick() override {
        const auto zone = NeedsHint() ? _saveZones.First() : std::nullopt;
        for (Entity entity : _hints) {
            const auto& hint = entity.Get<HintTarget>();
            SceneObject& arrow = *hint.HintArrowTransform;
            const bool shows = zone && DistanceXZ(arrow.Position(), PositionOf(*zone)) >= hint.MinHintShowDistance;
            arrow.SetActive(shows);
            if (shows) LookAtY(arrow, PositionOf(*zone));
        }
    }

    bool NeedsHint() const {
        return !_carriers.IsEmpty() &&
               _tutorial->GetCurrentTutorialStepData().stepTag != KRTags::TutorialSteps__Save_civilian;
    }
};
KR_SYSTEM(HintForMoveToSaveZoneSystem);

}  // namespace game
