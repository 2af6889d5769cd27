#pragma once

#include <memory>
#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;
class Route;
struct CrowdMember;

/// Walks its object over the navigation mesh, round the other agents.
///
/// Enabling it snaps the object to the mesh, and writing the object's position relocates it. While it is disabled or
/// has no mesh under it, it leaves the object alone. Disabling it forgets the destination, the link and a stop.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Units per second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    /// Degrees per second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float speed) { _angularSpeed = speed; }
    /// It halts this far from the destination, measured along its path.
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// The room that it keeps from agents and obstacles. That from walls is the surface's.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// The object's height above the mesh.
    float BaseOffset() const { return _baseOffset; }

    /// While this is off it follows the object, and nothing pushes it.
    void SetUpdatePosition(bool update) { _updatePosition = update; }
    void SetUpdateRotation(bool update) { _updateRotation = update; }

    /// It heads for the nearest point that it can reach. Cheap enough for every frame; ignored unless it is running.
    void SetDestination(Vec3 destination);
    /// As it was given; the object's position when there is none.
    Vec3 Destination() const;
    bool HasDestination() const { return _destination.has_value(); }
    /// Forgets the destination and halts.
    void ResetPath();

    /// Halts and keeps the destination.
    void Stop();
    void Resume() { _stopped = false; }
    bool IsStopped() const { return _stopped; }

    /// Exactly zero at rest. Being pushed does not count.
    Vec3 Velocity() const { return _velocity; }
    /// As of the last frame. True on a link too.
    bool IsOnMesh() const;

    /// Puts it on the mesh near that position, without a destination. False, and nothing changes, when it is not
    /// running or there is no mesh.
    bool Warp(Vec3 position);

    /// It crosses a link in a straight line by itself. Stopped there, it leaves the object to the game.
    bool IsOnLink() const { return _linkEnd.has_value(); }
    /// On the mesh. Throws unless it is on a link.
    Vec3 LinkEnd() const;
    /// Puts it at the end of its link, if it is on one.
    void CompleteLink();

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;

    // The three passes of a frame.
    void Locate(NavMesh* mesh);
    CrowdMember Plan(float seconds);
    void Advance(const CrowdMember& member, float seconds);

    bool PlaceNear(Vec3 feet, NavMesh* mesh);
    void Accelerate(Vec3 wanted, float topSpeed, float seconds);
    void Walk(Vec3 push, float seconds);
    void CrossLink(float seconds);
    void Turn(float seconds);
    Vec3 Feet() const;
    void PutFeetAt(Vec3 feet);

    float _speed = 8;
    float _acceleration = 40;
    float _angularSpeed = 540;
    float _stoppingDistance = 0;
    float _radius = 1;
    float _baseOffset = 0;
    bool _updatePosition = true;
    bool _updateRotation = true;
    KR_FIELDS(_speed, _acceleration, _angularSpeed, _stoppingDistance, _radius, _baseOffset, _updatePosition,
              _updateRotation);

    std::unique_ptr<Route> _route;
    std::optional<Vec3> _destination;
    std::optional<Vec3> _linkEnd;
    Vec3 _velocity;
    Vec3 _knownPosition;  ///< The object's; if it differs, the game has moved it.
    bool _stopped = false;
};

}  // namespace engine
