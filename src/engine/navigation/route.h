#pragma once

#include <DetourPathCorridor.h>

#include <optional>

#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Where one agent is on the mesh, and its way from there. Following a destination that moves rarely takes a search.
class Route {
public:
    /// The first straight stretch of the way.
    struct Leg {
        Vec3 direction;  ///< Level; zero at the end.
        float length = 0;
        float remaining = 0;  ///< To the end of the way, or at least this far.
        bool seesEnd = true;
        dtPolyRef link = 0;  ///< The link that starts where the stretch ends, if any.
    };

    /// False too once the mesh has changed. All below needs it to be true, but for the next two.
    bool IsPlaced() const { return static_cast<bool>(_mesh); }
    void Place(NavMesh& mesh, const MeshPoint& point);
    void Lift() { _mesh = {}; }

    Vec3 Position() const;
    /// Slides along the mesh's edges.
    void MoveBy(Vec3 offset);

    void AimAt(Vec3 destination);
    Leg NextLeg();
    /// Returns the link's far end. The route has to be placed again there.
    Vec3 Enter(dtPolyRef link);

private:
    Vec3 End() const;
    bool SlideEndTo(Vec3 point);
    void Search(const MeshPoint& goal);

    Ref<NavMesh> _mesh;
    dtPathCorridor _corridor;
    std::optional<Vec3> _aim;   ///< The destination that the way was made for.
    float _drift = 0;           ///< How far that has moved since the last search.
    float _unstraightened = 0;  ///< How far it has walked since it last looked for a short cut.
    bool _isCutShort = false;
    /// The last leg, while neither the corridor nor the position has changed since: one who stands waits often.
    std::optional<Leg> _leg;
};

}  // namespace engine
