#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/model.h"
#include "engine/scene/scene_object.h"
#include "game/ids/namespace.h"

namespace game {

/// Merges many still models into square patches of land: few enough to be cheap to draw, and small enough for the
/// camera to skip most of them.
class ModelPatches {
public:
    /// A model that lies flat on the ground will cast no shadow.
    void Add(const Model& model, Vec3 position, Vec3 facing = kForward);
    /// Gives `parent` a renderer for each patch.
    void ShowUnder(SceneObject& parent) const;

private:
    struct Key {
        int column;
        int row;
        bool castsShadow;
        bool operator<(const Key& other) const {
            return std::tie(column, row, castsShadow) < std::tie(other.column, other.row, other.castsShadow);
        }
    };

    std::map<Key, std::shared_ptr<Model>> _patches;
};

/// The box that keeps walkers out of a prop: round its lower part, so that they pass under a crown or a lamp's arm.
/// Empty for a prop that can be walked over.
std::optional<Bounds> ObstacleOf(const Model& prop);

}  // namespace game
