/*
 * Casts the squad into a cut scene for as long as it plays. In each frame the squad list is walked
 * by index, the slot with that id under the cut scene is looked up, and the figures under the slot
 * are switched on or off. Because this repeats, a comrade who dies during the scene disappears
 * from it.
 */
#include "game/model/battle/death.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/timelines/timelines.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/game_system.h"
#include "game/systems/level/cut_scene_systems.h"

namespace game {

/// A cut scene has a figure of every comrade in each of its slots. This shows those who are in the squad and alive.
class InitActivatedTimelineSystem final : public GameSystem {
    Filter<With<PlayableDirectorRef, TimelinePlaying>> _playing{*this};
    Filter<With<TimelineObject, ParentLink>> _slots{*this};
    Filter<With<ComradeRef, ParentLink>> _figures{*this};
    Filter<With<Comrade, Character, Spawned, ComradeRef>, Without<Die>> _living{*this};
    KRInject<KRComradeService> _comrades{*this};

    void Tick() override {
        for (Entity cutScene : _playing) {
            // Empty places stay in the list because the index is the slot's id. In a squad of A,
            // nobody and C, C belongs to slot 2; without the gap C would land in slot 1.
            const std::vector<KRComrade> squad = _comrades->GetCurrentSquad(/*ignoreNull=*/false);
            for (int id = 0; id < std::ssize(squad); ++id) {
                if (const auto slot = FindSlot(cutScene, id)) Cast(*slot, squad[id]);
            }
        }
    }

    std::optional<Entity> FindSlot(Entity cutScene, int id) const {
        for (Entity slot : _slots) {
            if (slot.Get<TimelineObject>().id == id && ParentOf(slot) == cutScene) return slot;
        }
        return std::nullopt;
    }

    void Cast(Entity slot, const KRComrade& comrade) const {
        const bool isAlive = IsAlive(comrade);
        for (Entity figure : _figures) {
            if (ParentOf(figure) != slot) continue;
            ObjectOf(figure).SetActive(isAlive && figure.Get<ComradeRef>().Comrade == comrade);
        }
    }

    // An empty place is never alive, even if a living entity has an empty comrade too, so all
    // figures of its slot are hidden.
    bool IsAlive(const KRComrade& comrade) const {
        for (Entity living : _living) {
            if (living.Get<ComradeRef>().Comrade == comrade) return comrade.IsSet();
        }
        return false;
    }

    Entity ParentOf(Entity part) const { return RequireEntity(*part.Get<ParentLink>().Parent, GetWorld()); }
};
KR_SYSTEM(InitActivatedTimelineSystem);

}  // namespace game
