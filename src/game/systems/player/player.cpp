/*
 * Takes the player from its spawn point to being steered. SpawnPlayerSystem creates it on a spawn
 * event, InitPlayerSystem readies it while Init is missing, and PlayerInputSystem passes on the
 * joystick once it has both Init and CanControl. PlayerPreviewRotatorSystem takes only figures
 * without CanControl, so a swipe never turns a player that is being steered.
 */
#include "game/model/player/player.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/camera/camera.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/level_items.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/input_service.h"
#include "game/services/level/player_service.h"
#include "game/systems/any_event.h"
#include "game/systems/battle/character_set_up.h"
#include "game/systems/battle/requests.h"
#include "game/systems/player/player_systems.h"

namespace game {

/// Brings the player in at its spawn point or, after a revive, where it fell.
class SpawnPlayerSystem final : public GameSystem {
    // A point whose cooldown timer is still running is passed over. Each remaining one spawns a
    // player of its own.
    Filter<With<SpawnPoint, CanWork, PlayerSpawnPoint>, Without<SpawnPointCooldownTimer>> _points{*this};
    KRInject<PlayerService> _player{*this};

    void Tick() override {
        if (!HasAnyEventCallback(GetWorld(), {KREvents::Game__SpawnPlayer, KREvents::Game__SpawnAllPlayerUnits}))
            return;
        for (Entity point : _points) SpawnAt(point);
    }

    void SpawnAt(Entity point) const {
        SceneObject& place = ObjectOf(point);
        auto& spawner = point.Get<SpawnPoint>();
        const Entity player = SpawnEntity(spawner.prefab, {place.Position(), place.Rotation(), place});
        // Only the position is replaced. The rotation and the rest of the placement still come
        // from the spawn point.
        if (_player->IsSavedPlayerLastPosition()) ObjectOf(player).SetPosition(_player->GetLastPlayerPosition());
        // The link goes both ways: the point remembers its player, and the player's SpawnedEvent
        // names the point.
        spawner.alivePackedEntity = player.Pack();
        player.Set(SpawnedEvent{point.Pack()});
    }
};
KR_SYSTEM(SpawnPlayerSystem);

/// Undoes what the last life left on the pooled player.
class InitPlayerSystem final : public GameSystem {
    Filter<With<Player, Character, Spawned>, Without<Init>> _arrivals{*this};

    void Tick() override {
        for (Entity player : _arrivals) {
            Switch<ColliderRef>(player, true);
            Switch<AnimatorRef>(player, true);
            SetAimWeight(player, 1);
            if (const auto* carried = player.TryGet<CollectedItemsViewsHolder>()) {
                // Hides the views of collected items, which may still be showing from before.
                for (const Ref<SceneObject>& item : carried->Objects) item->SetActive(false);
            }
            RequestMaterial(player, KRTags::Material_Type__Default);
            Raise<UpdateAgentPositionStateRequest>(player.Pack()).State = false;
        }
    }
};
KR_SYSTEM(InitPlayerSystem);

/// Hands the joystick to the player. Any deflection is full speed.
class PlayerInputSystem final : public GameSystem {
    Filter<With<Player, Character, Movement, Spawned, CanControl, Init>> _players{*this};
    Filter<With<CameraRef, MainCamera>> _cameras{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        const Vec2 stick = _input->Input();
        // With the stick at rest no Input is set at all. This also keeps the zero vector, which
        // has no direction, away from Normalized below.
        if (SqrLength(stick) == 0) return;
        const auto camera = TrySingle(_cameras);
        if (!camera) return;

        const SceneObject& view = ObjectOf(*camera);
        // The last value is the squared length of a unit vector, so it is 1 up to rounding: a
        // stick at (0.3, 0.4) becomes (0.6, 0.8), and 0.36 + 0.64 = 1.
        const Input input{stick, view.Up(), view.Forward(), view.Right(), SqrLength(Normalized(stick))};
        for (Entity player : _players) player.Set(input);
    }
};
KR_SYSTEM(PlayerInputSystem);

/// Turns the inventory's figure under the finger.
class PlayerPreviewRotatorSystem final : public GameSystem {
    Filter<With<Player, CharacterVisual>, Without<CanControl>> _previews{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        for (Entity preview : _previews) {
            SceneObject& figure = ObjectOf(preview);
            // Opening the inventory starts again from the identity rotation, so the turn from an
            // earlier visit is dropped.
            const Quat before = HasEventCallback(KREvents::UI__OpenInventory) ? kIdentity : figure.LocalRotation();
            // The result feeds the next tick's product, so it is normalised each time to keep
            // rounding errors from building up.
            figure.SetLocalRotation(Normalized(before * AngleAxis(_input->SwipeInput.x * Time::Delta(), kUp)));
        }
    }
};
KR_SYSTEM(PlayerPreviewRotatorSystem);

}  // namespace game
