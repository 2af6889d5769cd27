/*
 * Keeps an agent's way as a Detour corridor, the run of polygons from where it stands to where it
 * is headed, and reads straight legs off it. Place starts the corridor at a point, AimAt bends its
 * end to the destination or searches anew, NextLeg finds the coming corners, and MoveBy shifts the
 * start. Whatever changes the corridor drops the cached leg; Enter also lifts the route off the
 * mesh.
 */
#include "engine/navigation/route.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr float kSamePlace = 0.01f;
constexpr float kSameFloor = 3;  ///< A destination further above or below may belong to another.
constexpr int kCornersAhead = 4;
constexpr float kStraighteningStride = 1;

float LevelDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }

}  // namespace

void Route::Place(NavMesh& mesh, const MeshPoint& point) {
    constexpr int kSpare = 64;  // polygons, for sliding the ends
    // Detour lets a corridor be initialised only once, so a route that is placed again keeps its
    // buffer.
    if (!_corridor.getPath()) _corridor.init(NavMesh::kLongestCorridor + kSpare);
    _corridor.reset(point.polygon, &point.position.x);
    _mesh = mesh;
    // With no aim, the next AimAt sees an infinite change, which rules out bending and forces a
    // search.
    _aim.reset();
    _leg.reset();
}

Vec3 Route::Position() const { return glm::make_vec3(_corridor.getPos()); }
Vec3 Route::End() const { return glm::make_vec3(_corridor.getTarget()); }

void Route::MoveBy(Vec3 offset) {
    const Vec3 goal = Position() + offset;
    _unstraightened += Length(offset);
    _leg.reset();
    _corridor.movePosition(&goal.x, _mesh->Query(), _mesh->Filter());
}

void Route::AimAt(Vec3 destination) {
    // The further away a destination is, the less exactly it matters, and the longer a way that has been bent after
    // it stays good.
    constexpr float kNegligibleShare = 0.03f;
    constexpr float kDriftShare = 0.3f;
    constexpr float kLeastDrift = 2;

    // A way that stopped short of its goal is made anew once fewer than four polygons of it are
    // left.
    if (_isCutShort && _corridor.getPathCount() < kCornersAhead) _aim.reset();
    const float change = _aim ? Distance(*_aim, destination) : kInfinity;
    // The tolerance grows with distance: 10 away, shifts up to 0.01 + 0.03 * 10 = 0.31 are
    // ignored. _aim stays as it was, so that small shifts add up until they count.
    if (_aim && change <= kSamePlace + kNegligibleShare * LevelDistance(destination, Position())) return;
    _aim = destination;
    _drift += change;

    // With the end 20 away, the way may be bent while the drift is below 2 + 0.3 * 20 = 8.
    const bool mayBend = _drift < kLeastDrift + kDriftShare * Distance(Position(), End());
    if (mayBend && SlideEndTo(destination)) return;
    const std::optional<MeshPoint> goal = _mesh->NearestReachable(destination, _corridor.getFirstPoly());
    if (goal && !(mayBend && SlideEndTo(goal->position))) Search(*goal);
}

bool Route::SlideEndTo(Vec3 point) {
    _leg.reset();
    _corridor.moveTargetPosition(&point.x, _mesh->Query(), _mesh->Filter());
    // Detour stops the end at the mesh's edges, so only a comparison tells whether it arrived.
    return LevelDistance(End(), point) < kSamePlace && std::abs(End().y - point.y) < kSameFloor;
}

void Route::Search(const MeshPoint& goal) {
    const auto [polygons, end] = _mesh->FindCorridor({_corridor.getFirstPoly(), Position()}, goal);
    _corridor.setCorridor(&end.position.x, polygons.data(), Count(polygons));
    _leg.reset();
    _isCutShort = end.polygon != goal.polygon;
    _drift = 0;
    _unstraightened = kStraighteningStride;
}

Route::Leg Route::NextLeg() {
    if (_leg) return *_leg;
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = _corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead,  //
                                            _mesh->Query(), _mesh->Filter());
    if (count == 0) return {};

    Leg leg{Normalized(Flat(corners[0] - Position())), LevelDistance(corners[0], Position())};
    leg.remaining = leg.length;
    for (int i = 1; i < count; ++i) leg.remaining += LevelDistance(corners[i - 1], corners[i]);
    leg.seesEnd = flags[count - 1] & DT_STRAIGHTPATH_END;
    if (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) leg.link = polygons[0];

    // Where tiles meet, a corridor may bend round nothing. It is straightened once the next corner is in sight.
    if (count > 1 && _unstraightened >= kStraighteningStride) {
        _unstraightened = 0;
        const float range = std::max(LevelDistance(corners[1], Position()) - 5 * kSamePlace, kSamePlace);
        _corridor.optimizePathVisibility(&corners[1].x, range, _mesh->Query(), _mesh->Filter());
    } else {
        // A leg is not kept after straightening, since its corners may no longer be those of the
        // corridor.
        _leg = leg;
    }
    return leg;
}

Vec3 Route::Enter(dtPolyRef link) {
    std::array<dtPolyRef, 2> passed;
    Vec3 start;
    // This is what the caller gets if Detour cannot cross the link.
    Vec3 end = Position();
    _corridor.moveOverOffmeshConnection(link, passed.data(), &start.x, &end.x, _mesh->Query());
    _leg.reset();
    Lift();
    return end;
}

}  // namespace engine
