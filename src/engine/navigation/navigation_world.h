#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_layout.h"

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshLink;
class NavMeshObstacle;
class NavMeshSurface;

/// The running components of the module, in the order in which they were enabled, and the mesh that they make.
class NavigationWorld {
public:
    static NavigationWorld& Get();
    NavigationWorld();
    ~NavigationWorld();

    /// Baked or brought up to date if need be. Null without a surface.
    NavMesh* Mesh();
    bool IsBaked() const { return _isBaked; }

    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    /// Bakes, and again if a query had it baked before the scene was complete.
    void FinishBaking();
    /// A box obstacle or a link has come, gone or moved.
    void InvalidateLayout() { _layoutIsStale = true; }

    void MoveAgents(float seconds);

    std::vector<Ref<NavMeshAgent>> agents;
    std::vector<Ref<NavMeshObstacle>> obstacles;
    std::vector<Ref<NavMeshLink>> links;

private:
    void Bake();
    void Discard();
    NavLayout CurrentLayout() const;

    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<BakedSolid> _staticSolids;
    std::unique_ptr<NavMesh> _mesh;
    bool _isBaked = false;  ///< Also after a failure, which is reported once.
    bool _layoutIsStale = false;

    std::vector<CrowdMember> _crowd;  ///< The agents, then the cylinders.
    Avoidance _avoidance;
};

}  // namespace engine
