#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/module.h"
#include "engine/math/vector.h"

namespace engine {

class NavigationWorld;

enum class PathStatus {
    Complete,
    Partial,  ///< The path leads to the nearest point that can be reached.
    None,     ///< There is no mesh near the start.
};

struct NavPath {
    PathStatus status = PathStatus::None;
    std::vector<Vec3> corners;  ///< On the mesh, from the start to the end, both included.
};

/// The navigation mesh and the agents on it. Queries see obstacles and links as they are now.
/// A start or an end that is off the mesh by up to kSnapDistance counts as the nearest point on it.
class Navigation : public Module<Navigation> {
public:
    static constexpr float kSnapDistance = 5;

    Navigation();
    ~Navigation();

    /// The point of the mesh nearest to `position`, if one is within the radius.
    static std::optional<Vec3> NearestPoint(Vec3 position, float radius);
    /// As FindPath would report it, without the search.
    static PathStatus StatusOfPath(Vec3 from, Vec3 to);
    static NavPath FindPath(Vec3 from, Vec3 to);

    /// Moves the agents by the frame's time.
    void Update();

private:
    friend class NavigationWorld;

    std::unique_ptr<NavigationWorld> _world;
};

}  // namespace engine
