/*
 * Takes comrades through a mission: creation beside the player, set-up, death, and their figures
 * in the lobby. SpawnComradesSystem creates the deck with agents switched off, and
 * InitComradesSystem later applies parameters, hands out weapons and switches the agents on. A
 * comrade that arrives without a player gets its slot and its player from
 * InitComradeFormationSystem. KRComradeService holds the deck that the systems read, while the
 * player's `Squad` lists those who took the field with it, and ComradeDeathSystem removes the
 * fallen from that list.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/squad.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/services/level/factories.h"
#include "game/services/level/player_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/any_event.h"
#include "game/systems/battle/character_set_up.h"
#include "game/systems/battle/requests.h"
#include "game/systems/movement/agent.h"
#include "game/systems/squad/formation.h"
#include "game/systems/squad/squad_systems.h"
#include "korvane/tags/tag.h"

namespace game {

/// Puts the deck on a ring round the player, in the frame in which the player is new.
class SpawnComradesSystem final : public GameSystem {
    // A player matches only until it gets Init, so the deck can be spawned only in that window.
    Filter<With<Player, Character, Spawned>, Without<Init>> _newPlayers{*this};
    KRInject<KRComradeService> _comrades{*this};
    KRInject<PlayerService> _player{*this};

    void Tick() override {
        const auto player = _newPlayers.First();
        // Both conditions must hold in the same tick. An event that comes while no new player
        // exists spawns nobody, and a new player without one of the events waits for it as long as
        // it lacks Init.
        if (!player ||
            !HasAnyEventCallback(GetWorld(), {KREvents::Game__StartMission, KREvents::Game__SpawnAllPlayerUnits}))
            return;

        const std::vector<KRComrade> deck = _comrades->GetCurrentSquad(true);
        player->GetOrAdd<Squad>().Instance = deck;
        _comrades->UpdateSquadInGame();
        // The ring is divided by the size of the deck as it stands now. Each comrade keeps the
        // offset given here, so a later change of the deck does not move those already placed.
        for (int index = 0; index < Count(deck); ++index) {
            Enlist(deck[index], *player, FormationSlot(index, Count(deck), _comrades->GetFormationRange()));
        }
    }

    void Enlist(const KRComrade& member, Entity player, Vec3 offset) const {
        const Vec3 slot = PositionOf(player) + offset;
        // The ray runs above the player's position, so a hit takes the slot's own height;
        // otherwise the comrade would be created in mid-air.
        const auto wall = WallBeforeSlot(PositionOf(player), offset, _comrades->GetFormationRange());
        const Entity comrade =
            SpawnEntity(_comrades->GetPrefab(member), {wall ? WithY(*wall, slot.y) : slot, kIdentity});
        // The unshortened offset is stored, not the wall point. SquadMovementSystem tests for
        // walls anew every tick, so the comrade can take its full place once the player has moved
        // away from the wall.
        comrade.Set(Comrade{offset, player.Pack()});

        // The agent stays off while the position is set by hand and until PutOnItsFeet switches it
        // on.
        AgentOf(comrade).SetEnabled(false);
        ObjectOf(comrade).SetPosition(_player->IsSavedPlayerLastPosition() ? _player->GetLastPlayerPosition() : slot);
        // A prefab without a ComradeRef gets no ability here, and InitComradesSystem does not
        // match it either, since its filter asks for that component.
        if (const auto* who = comrade.TryGet<ComradeRef>()) {
            ParametersFactoryService::AttachAbility(comrade, _comrades->GetAbility(who->Comrade));
        }
        comrade.Set(SpawnedEvent{comrade.Pack()});
    }
};
KR_SYSTEM(SpawnComradesSystem);

/// Gives a comrade that joins in the middle of a mission the deck's last slot. It stays out of the player's `Squad`
/// list, which the squad's spawn sets. A player waiting in its pool takes nobody.
class InitComradeFormationSystem final : public GameSystem {
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};
    // InitDelayTimer keeps out a comrade that is still on its rope; it gets its slot once the
    // timer is gone.
    Filter<With<Comrade, Character, Spawned>, Without<Init, InitDelayTimer, Die>> _arrivals{*this};
    KRInject<KRComradeService> _comrades{*this};

    void Tick() override {
        for (Entity player : _players) {
            for (Entity arrival : _arrivals) {
                const int size = _comrades->GetCountInCurrentSquad();
                // An empty PackedEntity marks a comrade that has no player yet. Those from
                // SpawnComradesSystem already have one and keep their slots, and the Set below
                // makes sure that an arrival is not placed twice. The test for zero keeps the slot
                // index from becoming -1.
                if (size == 0 || arrival.Get<Comrade>().PlayerPackedEntity != PackedEntity()) continue;
                // The newcomer counts as the deck's last member, so it must be equipped before it
                // gets here. As third of three it has index 2, which is 45 + 2 * 90 = 225 degrees
                // on the ring.
                arrival.Set(Comrade{FormationSlot(size - 1, size, _comrades->GetFormationRange()), player.Pack()});
            }
        }
    }
};
KR_SYSTEM(InitComradeFormationSystem);

/// Readies a comrade in the frame of each spawn, or when it has come down its rope.
class InitComradesSystem final : public ArmedSetUpSystem {
    Filter<With<Comrade, Character, ComradeRef, TagRef, Spawned, WeaponContainer>, Without<Init, InitDelayTimer>>
        _arrivals{*this};
    KRInject<KRComradeService> _comrades{*this};
    KRInject<KRStuffService> _gear{*this};

    void Tick() override {
        for (Entity comrade : _arrivals) {
            ApplyParameters(comrade);
            ShareCriticalHits(comrade, *_gear);
            PutOnItsFeet(comrade);
            // The event goes out only for a comrade for which TakeDefaultWeapon returns true.
            if (TakeDefaultWeapon(comrade)) EventBus::RaiseEvent(&IComradeAbilityUseHandler::HandleComradeAbilityUse);
        }
    }

    void ApplyParameters(Entity comrade) const {
        const KRComrade& who = comrade.Get<ComradeRef>().Comrade;
        // The level is read at each set-up, so a comrade that spawns after a level change gets the
        // values of its new level. Each parameter is reset before it is attached, so that the
        // attachment does not build on an earlier life.
        for (const IParameter* parameter : _comrades->GetParameters(who)) {
            ParametersFactoryService::ResetParameter(comrade, parameter);
            ParametersFactoryService::AttachParameter(comrade, parameter, _comrades->GetLevel(who));
        }
    }

    // Undoes what the two ways of arriving leave behind: the agent switched off by Enlist, and the
    // sliding pose and the rope as parent from the helicopter. Each step also suits a comrade that
    // came the other way.
    static void PutOnItsFeet(Entity comrade) {
        RequestMaterial(comrade, KRTags::Material_Type__Default);
        AgentOf(comrade).SetEnabled(true);
        if (const auto* animator = comrade.TryGet<AnimatorRef>()) {
            animator->instance->SetEnabled(true);
            animator->instance->SetBool(AnimatorHashStrings::IsRopeSliding, false);
        }
        SetAimWeight(comrade, 1);
        Switch<ColliderRef>(comrade, true);
        // A comrade left as a child of the rope would be carried off with the helicopter. One
        // without a parent is left alone.
        if (ObjectOf(comrade).Parent()) ObjectOf(comrade).SetParent(nullptr);
        if (const auto* carrying = comrade.TryGet<WeaponlessData>()) carrying->IconObject->SetActive(false);
    }
};
KR_SYSTEM(InitComradesSystem);

/// Takes a fallen comrade out of the field. It stays in the deck.
class ComradeDeathSystem final : public GameSystem {
    static constexpr float kBodyTime = 3;  // seconds

    Filter<With<Comrade, Character, ComradeRef, Spawned, Die, DestroySelfRequest>,
           Without<DeathGraphicTimer, DestroyImmediateSelfRequest>>
        _dying{*this};
    Filter<With<Squad, Init>> _leaders{*this};
    KRInject<KRComradeService> _comrades{*this};

    void Tick() override {
        for (Entity comrade : _dying) {
            // This is a copy, not a reference as in ApplyParameters, so it stays usable whatever
            // LeaveBody does to the entity's components.
            const KRComrade who = comrade.Get<ComradeRef>().Comrade;
            LeaveBody(comrade, kBodyTime);
            // Only the player's list of those in the field shrinks. std::erase does nothing when
            // the comrade is not listed, as with one that joined in the middle of the mission.
            for (Entity leader : _leaders) std::erase(leader.Get<Squad>().Instance, who);
            _comrades->Die(who);
        }
    }
};
KR_SYSTEM(ComradeDeathSystem);

/// Shows the lobby's figures of those who are in the deck.
class InitPreviewComradesSystem final : public GameSystem {
    Filter<With<ComradePreview, ComradeRef>, Without<Init>> _arrivals{*this};
    Filter<With<ComradePreview, ComradeRef, Init>> _previews{*this};
    KRInject<KRComradeService> _comrades{*this};

    void Tick() override {
        // A new figure is set at once, without waiting for an event, so it is right from its first
        // tick. After that it changes only when the squad is reported as updated.
        for (Entity preview : _arrivals) {
            Refresh(preview);
            preview.Add<Init>();
        }
        if (!HasEventCallback(KREvents::Game__Squad_Updated)) return;
        for (Entity preview : _previews) Refresh(preview);
    }

    void Refresh(Entity preview) const {
        ObjectOf(preview).SetActive(Contains(_comrades->GetCurrentSquad(true), preview.Get<ComradeRef>().Comrade));
    }
};
KR_SYSTEM(InitPreviewComradesSystem);

}  // namespace game
