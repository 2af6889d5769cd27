/*
 * Remembers the world and packed entity given at setup and unpacks them anew on each call, so an
 * ended entity reads as empty.
 */
#include "korvane/ecs/authoring.h"

namespace korvane {

void KRAuthoring::Setup(World& world, PackedEntity packedEntity) {
    _world = world;
    _packedEntity = packedEntity;
}

std::optional<Entity> KRAuthoring::GetEntity() const { return _world ? _world->Unpack(_packedEntity) : std::nullopt; }

void KRAuthoring::RequireEntity() const {
    if (!GetObject().GetComponent<KREntity>()) Fail("'{}' has a provider but no KREntity", GetObject().Path());
}

}  // namespace korvane
