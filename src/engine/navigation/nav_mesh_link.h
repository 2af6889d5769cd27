#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// While it is running, agents can jump either way between two points of the mesh, at most 16 units apart.
class NavMeshLink final : public Component {
public:
    NavMeshLink() = default;
    NavMeshLink(Vec3 start, Vec3 end) : _start(start), _end(end) {}

    Vec3 WorldStart() const;
    Vec3 WorldEnd() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 _start;  ///< Local to the object, as is the end.
    Vec3 _end;
    KR_FIELDS(_start, Required(_end));
};

}  // namespace engine
