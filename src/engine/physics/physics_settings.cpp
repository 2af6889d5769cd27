/*
 * Loads the settings from content over defaults in which every layer collides with every other.
 */
#include "engine/physics/physics_settings.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_of.h"

namespace engine {
namespace {

/// A pair of layers need be listed only once.
std::array<LayerMask, Layers::kCount> ReadCollisions(const Json& json) {
    std::array<LayerMask, Layers::kCount> collidingWith;
    for (const auto& [name, others] : json.Members()) {
        const int layer = Layers::Named(name);
        const auto mask = FromJson<LayerMask>(others);
        // Adds to the row, which may already hold bits mirrored from another layer.
        collidingWith[layer] = collidingWith[layer] | mask;
        for (int other = 0; other < Layers::kCount; ++other) {
            // If layer 2 lists layer 5, row 5 also gets bit 2, so either side gives the same
            // answer.
            if (mask.Contains(other)) collidingWith[other] = collidingWith[other] | LayerMask::Of(layer);
        }
    }
    return collidingWith;
}

struct PhysicsFile : PhysicsSettings {
    Json collisions;
    KR_FIELDS(gravity, queriesHitTriggers, collisions);
};

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    PhysicsFile file;
    file.collidingWith.fill(LayerMask::Everything());
    if (ContentFiles::Get().Exists("physics")) ReadInto(file, ContentFiles::Get().Read("physics"));
    if (!file.collisions.IsNull()) file.collidingWith = ReadCollisions(file.collisions);
    // Copies only the PhysicsSettings part; the raw JSON is dropped.
    return file;
}

}  // namespace engine
