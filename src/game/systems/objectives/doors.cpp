/*
 * Takes a kicked door from the wait to the debris. While the door's ActionDelayTimer runs, its
 * living users turn to it and kick; with no timer left to wait for, the whole door is hurled away,
 * the way is opened and the leaf begins to listen for contacts. The leaf then shatters on the
 * first entity with a fitting tag. The systems work together through components: ActionDelayTimer
 * separates waiting from throwing, and KRTrigger3D_Active is taken from the door and given to the
 * leaf to start the last stage.
 */
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/systems/objectives/breaching_system.h"
#include "game/systems/objectives/breaching_systems.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/core/extensions.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Waits for the kick to land, and then throws the door away from whoever kicked it.
class InteractionZoneExplodeDoorSystem final : public BreachingSystem {
    // A door with an ActionDelayTimer is left out, so nothing is done here during the delay; the
    // door comes back once the timer is gone.
    Filter<With<InteractionZone, CanInteract, CanWork, AudioOnAction, AudioOnDamage, KRTrigger3D_Active, Explosive,
                Door, DestructibleGraphic>,
           Without<ActionDelayTimer>>
        _doors{*this};

    void Tick() override {
        for (Entity door : _doors) {
            for (Entity character : LivingUsersOf(door)) {
                FocusOnce(door);
                if (!StartDelay(door)) Throw(door, AngleTo(door, character));
            }
        }
    }

    void Throw(Entity door, float angle) const {
        const auto& parts = door.Get<Door>();
        const auto& graphic = door.Get<DestructibleGraphic>();
        // Chosen by the angle between door and kicker: below kSideways the backward point,
        // otherwise the forward one. The flame takes its rotation from it.
        const SceneObject& farSide = *(angle < kSideways ? parts.backwardContactPoint : parts.forwardContactPoint);

        // The filter of the kick asks for this component too, so once it is gone the door is
        // neither thrown nor kicked in later passes.
        door.Delete<KRTrigger3D_Active>();
        Hurl(*graphic.wholePhysicPart, door, angle);
        Bang(door, farSide);
        if (parts.doorFlameFX) parts.doorFlameFX->GetObject().SetRotation(farSide.Rotation());
        OpenWay(door, parts.movementBlockBorders);
        door.Delete<CanWork>();

        // Last, so that the way is open even if the level's door is not made right.
        const auto leaf = EntityOf(*graphic.wholeGraphic);
        if (!leaf) Fail("The leaf of the door {} is not an entity", ObjectOf(door).Name());
        // DestroyDoorOnContactSystem picks up a leaf only with this component, so the throw has to
        // hand it over.
        leaf->GetOrAdd<KRTrigger3D_Active>();
    }
};
KR_SYSTEM(InteractionZoneExplodeDoorSystem);

/// Plays one kick for each delay of a door.
class CharacterDoorExplodeGraphicSystem final : public GameSystem {
    Filter<
        With<InteractionZone, CanInteract, KRTrigger3D_Active, Explosive, Door, DestructibleGraphic, ActionDelayTimer>>
        _doors{*this};

    void Tick() override {
        for (Entity door : _doors) {
            for (Entity character : LivingUsersOf(door)) {
                // The character's own timer, started below with the value of the door's, marks the
                // kick as played. Without this check the trigger would be set again in each pass
                // of the delay.
                if (character.Has<ActionDelayTimer>()) continue;
                LookAtY(ObjectOf(character), PositionOf(door));
                character.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::LegKick);
                StartTimer<ActionDelayTimer>(character, door.Get<ActionDelayTimer>().Timer);
            }
        }
    }
};
KR_SYSTEM(CharacterDoorExplodeGraphicSystem);

/// Breaks a flying door on the first thing that is hard enough.
class DestroyDoorOnContactSystem final : public BreachingSystem {
    static constexpr float kScatterShare = 0.1f;   // of the force that threw the door
    static constexpr float kScatterRadius = 10;    // metres
    static constexpr float kLeafEndDelay = 0.01f;  // seconds

    Filter<With<DestroyDoorOnContact, KRTrigger3D_Active, KRTrigger3D_Enter>> _leaves{*this};

    void Tick() override {
        for (Entity leaf : _leaves) {
            const auto door = EntityOf(*leaf.Get<DestroyDoorOnContact>().root);
            // The Has checks guard the Get calls below, as the root may be an entity of another
            // make.
            if (!door || !door->Has<DestructibleGraphic>() || !door->Has<Explosive>() || !HasCrashed(leaf)) continue;

            Shatter(door->Get<DestructibleGraphic>(), door->Get<Explosive>().force * kScatterShare);
            leaf.GetOrAdd<DestroySelfRequest>().Delay = kLeafEndDelay;
            // Takes the leaf out of the filter, so the door shatters once even if the leaf is
            // still there in the next pass.
            leaf.Delete<KRTrigger3D_Active>();
        }
    }

    static bool HasCrashed(Entity leaf) {
        // The leaf's contact with itself and entities without a TagRef do not count; one fitting
        // contact is enough.
        return std::ranges::any_of(Contacts<KRTrigger3D_Enter>(leaf), [leaf](Entity other) {
            const auto* tags = other.TryGet<TagRef>();
            return other != leaf && tags && HasTag(leaf.Get<DestroyDoorOnContact>().tagsToContact, tags->tags);
        });
    }

    static void Shatter(const DestructibleGraphic& graphic, float force) {
        // Read at the moment of the crash, because the leaf has flown: the pieces must appear
        // where it is now, not where the door hung.
        const Vec3 place = graphic.wholeGraphic->Position();
        graphic.destroyedContent->SetPosition(place);
        graphic.wholeGraphic->SetActive(false);
        graphic.destroyedContent->SetActive(true);
        graphic.wholePhysicPart->SetKinematic(true);
        for (const Ref<Rigidbody>& piece : graphic.destroyedPhysicsParts) {
            // A kinematic body does not answer to forces, so this has to come before the push.
            piece->SetKinematic(false);
            piece->AddExplosionForce(force, place, kScatterRadius);
            ClearAwayLater(*piece);
        }
    }
};
KR_SYSTEM(DestroyDoorOnContactSystem);

}  // namespace game
