/*
 * Writes physics contacts onto entities as event components. The trigger and collision providers
 * subscribe to their object's colliders in Setup; each callback then resolves both sides to
 * entities and adds the other one to the component that EventFor picks for the phase. The cast
 * provider has no callbacks: it casts its shape at its fixed step, and the tracker inside _cast
 * writes the same trigger components.
 */
#include "korvane/physics/contact_providers.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/physics/contact_events.h"

namespace korvane {
namespace {

template <class Event, class Enter, class Stay, class Exit>
Event& EventFor(ContactPhase phase, Entity entity) {
    if (phase == ContactPhase::Begin) return entity.GetOrAdd<Enter>();
    if (phase == ContactPhase::Continue) return entity.GetOrAdd<Stay>();
    // Whatever is neither Begin nor Continue is recorded as an exit.
    return entity.GetOrAdd<Exit>();
}

// An empty collider gives no entity, and the callers then drop the contact.
std::optional<PackedEntity> EntityBehind(Ref<Collider> collider) {
    return collider ? KREntityMappingService::GetEntityPacked(collider->GetObject()) : std::nullopt;
}

void RecordTrigger(std::optional<Entity> entity, ContactPhase phase, Ref<Collider> collider) {
    const auto other = EntityBehind(collider);
    if (!entity || !other) return;
    EventFor<KRTrigger3DEvent, KRTrigger3D_Enter, KRTrigger3D_Stay, KRTrigger3D_Exit>(phase, *entity).Other.Add(*other);
}

void RecordCollision(std::optional<Entity> entity, ContactPhase phase, const Collision& collision) {
    const auto other = EntityBehind(collision.collider);
    if (!entity || !other) return;
    auto& event =
        EventFor<KRCollision3DEvent, KRCollision3D_Enter, KRCollision3D_Stay, KRCollision3D_Exit>(phase, *entity);
    // Add tells whether the entity is new. When two colliders of one entity are hit in the same
    // pass, the second hit adds nothing, so Other and Collisions stay equally long.
    if (event.Other.Add(*other)) event.Collisions.push_back(collision);
}

}  // namespace

void KRTriggerEventsProvider::Setup(World& world, PackedEntity packedEntity) {
    KRAuthoring::Setup(world, packedEntity);
    // The entity is asked for at each contact, not captured here, so a contact that comes while
    // there is none is dropped.
    const auto record = [this](ContactPhase phase, Ref<Collider> other) { RecordTrigger(GetEntity(), phase, other); };
    for (const auto& collider : GetObject().GetComponents<Collider>())
        collider->Contacts().Triggered.Subscribe(*this, record);
}

void KRCollisionEventsProvider::Setup(World& world, PackedEntity packedEntity) {
    KRAuthoring::Setup(world, packedEntity);
    const auto record = [this](ContactPhase phase, const Collision& hit) { RecordCollision(GetEntity(), phase, hit); };
    for (const auto& collider : GetObject().GetComponents<Collider>())
        collider->Contacts().Collided.Subscribe(*this, record);
}

void KRTriggerCastEventsProvider::OnFixedStep() {
    if (const auto entity = GetEntity()) _cast.Cast(*entity, CastShape());
}

Shape KRBoxTriggerCastEventsProvider::CastShape() const {
    Shape box = _box.On(GetObject());
    // On has already put the centre through the object's transform, so an offset box still moves
    // round a turning object; its axes alone stay those of the world.
    box.rotation = kIdentity;
    return box;
}

void RegisterPhysicsProviders(TypeRegistry& types) {
    types.Add<KRTriggerEventsProvider, KRCollisionEventsProvider, KRBoxTriggerCastEventsProvider,
              KRSphereTriggerCastEventsProvider, KRCapsuleTriggerCastEventsProvider>();
    AddProviders<KRTrigger3D_Active, KRTriggerCastEvent, KRBoxTriggerCastEvent, KRSphereTriggerCastEvent,
                 KRCapsuleTriggerCastEvent, TriggerInterpolationCastEvent, RigidbodyRef>(types);
}

}  // namespace korvane
