/*
 * Moves an agent's object in three passes a frame. Locate finds it a place on the mesh if it has
 * none or the game moved the object. Plan works out the velocity that it wants, slowed for the end
 * of its way, or enters a link. Once the crowd has steered that, Advance turns it into a velocity,
 * a step along the route and a rotation. The feet are the object's position less the base offset,
 * and PutFeetAt makes every write of that position.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_world.h"
#include "engine/navigation/route.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kArrived = 0.03f;
constexpr float kLinkReach = 0.5f;  ///< It takes a link from this near.
constexpr float kCrawl = 0.05f;     ///< Units per second. Held up to less, it stands.
constexpr float kFastestPush = 25;  ///< Units per second.
constexpr float kGrip = 4;          ///< It sheds sideways speed this many times faster than it gains speed.

}  // namespace

// The header only declares Route, so the unique_ptr needs the constructor and the destructor here,
// where the type is complete.
NavMeshAgent::NavMeshAgent() : _route(std::make_unique<Route>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetDestination(Vec3 destination) {
    if (IsRunning() && IsFinite(destination)) _destination = destination;
}

Vec3 NavMeshAgent::Destination() const { return _destination.value_or(GetObject().Position()); }

void NavMeshAgent::ResetPath() {
    _destination.reset();
    _velocity = kZero;
}

void NavMeshAgent::Stop() {
    _stopped = true;
    _velocity = kZero;
}

bool NavMeshAgent::IsOnMesh() const { return IsOnLink() || _route->IsPlaced(); }

bool NavMeshAgent::Warp(Vec3 position) {
    // The place is sought before anything is forgotten, so a failed warp keeps the link and the
    // destination.
    if (!IsRunning() || !PlaceNear(position - kUp * _baseOffset, NavigationWorld::Get().Mesh())) return false;
    _linkEnd.reset();
    ResetPath();
    return true;
}

Vec3 NavMeshAgent::LinkEnd() const {
    if (!_linkEnd) Fail("'{}' is not on a link", GetObject().Path());
    return *_linkEnd;
}

void NavMeshAgent::CompleteLink() {
    if (const auto end = std::exchange(_linkEnd, std::nullopt)) PlaceNear(*end, NavigationWorld::Get().Mesh());
}

void NavMeshAgent::OnEnable() {
    NavigationWorld& world = NavigationWorld::Get();
    world.agents.emplace_back(*this);
    // While its scene is still waking, the mesh is not ready to be baked.
    if (world.IsBaked()) Locate(world.Mesh());
}

void NavMeshAgent::OnDisable() {
    std::erase(NavigationWorld::Get().agents, Ref(*this));
    _route->Lift();
    _linkEnd.reset();
    _stopped = false;
    ResetPath();
}

void NavMeshAgent::Locate(NavMesh* mesh) {
    if (IsOnLink() || (_route->IsPlaced() && GetObject().Position() == _knownPosition)) return;
    if (PlaceNear(Feet(), mesh)) return;
    _route->Lift();
    _velocity = kZero;
}

bool NavMeshAgent::PlaceNear(Vec3 feet, NavMesh* mesh) {
    const std::optional<MeshPoint> point = mesh ? mesh->Nearest(feet, Navigation::kSnapDistance) : std::nullopt;
    if (!point) return false;
    _route->Place(*mesh, *point);
    PutFeetAt(point->position);
    return true;
}

CrowdMember NavMeshAgent::Plan(float seconds) {
    if (!_route->IsPlaced()) return {};
    CrowdMember member{_updatePosition ? _route->Position() : Feet(), _radius, _updatePosition, _velocity};
    if (!_destination || _stopped) return member;

    _route->AimAt(*_destination);
    const Route::Leg leg = _route->NextLeg();
    // A fast agent takes the link from further off, so that one step does not carry it past: at
    // speed 8 and 0.1 seconds, from 0.8.
    if (leg.link && leg.length <= std::max(kLinkReach, Length(_velocity) * seconds)) {
        _linkEnd = _route->Enter(leg.link);
        return {};
    }
    // It comes to rest just inside its stopping distance, so that a test for being that near holds.
    const float restsAt = std::max(_stoppingDistance - 2 * kArrived, 0.0f);
    // With a stopping distance of 2, restsAt is 1.94. It wants no more speed once 0.03 or less is
    // left, so from 1.97 inwards.
    member.wayLeft = std::max(leg.remaining - restsAt, 0.0f);
    const float room = leg.seesEnd ? member.wayLeft : kInfinity;
    if (room > kArrived && _speed > 0 && _acceleration > 0) {
        // The root is the speed that _acceleration can still brake within the room, and room /
        // seconds keeps one step from overshooting. With 0.2 left, an acceleration of 40 and 0.1
        // seconds, they are 4 and 2, so 2 wins over a speed of 8.
        member.wanted = leg.direction * std::min({_speed, std::sqrt(2 * _acceleration * room), room / seconds});
    }
    return member;
}

void NavMeshAgent::Advance(const CrowdMember& member, float seconds) {
    if (_route->IsPlaced()) {
        Accelerate(member.Steered(), Length(member.wanted), seconds);
        Walk(ClampLength(member.push, kFastestPush * seconds), seconds);
    } else if (IsOnLink() && !_stopped) {
        CrossLink(seconds);
    }
    Turn(seconds);
}

/// The top speed holds at once, so that it never overshoots its destination.
void NavMeshAgent::Accelerate(Vec3 wanted, float topSpeed, float seconds) {
    const Vec3 heading = Normalized(wanted);
    const float change = _acceleration * seconds;
    // Speed against the heading counts as none forward, so all of it is astray and is shed at the
    // higher rate.
    const float forward = std::max(Dot(_velocity, heading), 0.0f);
    const Vec3 astray = MoveTowards(_velocity - heading * forward, kZero, change * kGrip);
    const float speed = MoveTowards(forward, Length(wanted), forward < Length(wanted) ? change : change * kGrip);
    _velocity = ClampLength(heading * speed + astray, topSpeed);
    // The smaller of the two, so that an agent whose top speed is below kCrawl can still move.
    if (!IsFinite(_velocity) || std::max(Length(wanted), Length(_velocity)) < std::min(kCrawl, topSpeed)) {
        _velocity = kZero;
    }
}

void NavMeshAgent::Walk(Vec3 push, float seconds) {
    if (const Vec3 step = _velocity * seconds + push; step != kZero) _route->MoveBy(step);
    PutFeetAt(_route->Position());
}

void NavMeshAgent::CrossLink(float seconds) {
    const Vec3 feet = MoveTowards(Feet(), *_linkEnd, std::max(_speed, 0.0f) * seconds);
    // Must come before PutFeetAt, because Feet() reads the object's position.
    _velocity = Flat(feet - Feet()) / seconds;
    PutFeetAt(feet);
    if (feet == *_linkEnd) CompleteLink();
}

void NavMeshAgent::Turn(float seconds) {
    if (!_updateRotation || IsZero(_velocity)) return;
    SceneObject& object = GetObject();
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(_velocity), _angularSpeed * seconds));
}

Vec3 NavMeshAgent::Feet() const { return GetObject().Position() - kUp * _baseOffset; }

void NavMeshAgent::PutFeetAt(Vec3 feet) {
    if (_updatePosition) GetObject().SetPosition(feet + kUp * _baseOffset);
    // Read back from the object, so that the exact comparison in Locate shows only moves made
    // elsewhere, even while _updatePosition is off.
    _knownPosition = GetObject().Position();
}

}  // namespace engine
