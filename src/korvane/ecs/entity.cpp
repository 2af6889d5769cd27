/*
 * Turns a scene object into an entity. Init picks the world, makes the entity, maps the object to
 * it and then runs the object's setup components; OnDestroy removes mappings and ends the entity
 * if it is still alive.
 */
#include "korvane/ecs/entity.h"

#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/object_refs.h"

namespace korvane {

void KREntity::Init() {
    if (_injected) return;
    SceneObject& object = GetObject();
    _world =
        _krEcsWorld.Name() == KRConstants::NONE ? _worldsService->Default() : _worldsService->GetWorld(_krEcsWorld);
    if (!_world) Fail("There is no world '{}' for '{}'", _krEcsWorld, object.Path());

    const Entity entity = _world->NewEntity();
    _ecsPackedEntity = entity.Pack();
    KREntityMappingService::AddMapping(object, _ecsPackedEntity);
    if (_mapChildren) MapChildren();

    // Both refs go on before the setup components run, so a Setup can already use ObjectOf and
    // PositionOf.
    entity.Add(GameObjectRef{object});
    entity.Add(TransformRef{object, object.Position(), object.Rotation(), object.LocalScale()});
    for (const auto& setup : object.GetComponents<IKREntitySetup>()) setup->Setup(*_world, _ecsPackedEntity);
    _injected = true;
}

void KREntity::MapChildren() {
    GetObject().VisitTree(Inactive::Skip, [&](const SceneObject& descendant) {
        // A descendant with a KREntity of its own is skipped, so its mapping is not overwritten
        // here.
        if (!descendant.GetComponent<KREntity>()) KREntityMappingService::AddMapping(descendant, _ecsPackedEntity);
    });
}

void KREntity::OnDestroy() {
    GetObject().VisitTree(Inactive::Skip, [](const SceneObject& o) { KREntityMappingService::RemoveMapping(o); });
    if (!_world) return;
    if (const auto entity = _world->Unpack(_ecsPackedEntity)) entity->Destroy();
}

}  // namespace korvane
