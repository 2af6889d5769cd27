/*
 * Keeps the debug switch and its signals in state that belongs to the run, and breaks shapes down
 * into single lines. Every shape ends in DrawLine, which raises OnLine only while the switch is
 * on. A box is drawn as two faces whose corners are listed in the same order, so both its rims and
 * its connecting edges come from joining faces corner by corner.
 */
#include "korvane/core/debug.h"

#include <array>

#include "engine/core/per_run.h"

namespace korvane {
namespace {

struct DebugState {
    bool isDebug = true;
    Signal<bool> stateSet;
    Signal<Vec3, Vec3, Color> line;
};

using Face = std::array<Vec3, 4>;

// The corners go round the rim, so neighbours share an edge. BackOf must keep this order, or Join
// would link the wrong corners.
Face FrontOf(const KRDebug::Box& box) {
    return {box.FrontTopLeft(), box.FrontTopRight(), box.FrontBottomRight(), box.FrontBottomLeft()};
}

Face BackOf(const KRDebug::Box& box) {
    return {box.BackTopLeft(), box.BackTopRight(), box.BackBottomRight(), box.BackBottomLeft()};
}

void Join(const Face& from, const Face& to, Color color) {
    for (std::size_t corner = 0; corner < from.size(); ++corner) KRDebug::DrawLine(from[corner], to[corner], color);
}

// Joins the face to itself shifted by one corner: 0-1, 1-2, 2-3, 3-0.
void DrawOutline(const Face& face, Color color) { Join(face, {face[1], face[2], face[3], face[0]}, color); }

}  // namespace

// Corners are kept relative to the origin. With half (1, 2, 3) the front top left is (-1, 2, -3),
// and negating it gives the back bottom right, (1, -2, 3).
KRDebug::Box::Box(Vec3 origin, Vec3 half, Quat orientation)
    : localFrontTopLeft(-half.x, half.y, -half.z),
      localFrontTopRight(half.x, half.y, -half.z),
      localFrontBottomLeft(-half),
      localFrontBottomRight(half.x, -half.y, -half.z),
      origin(origin) {
    Rotate(orientation);
}

// Turns about the box's own centre. Repeated calls add up, since each starts from the corners as
// they stand.
void KRDebug::Box::Rotate(Quat orientation) {
    for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight}) {
        *corner = RotatePointAroundPivot(*corner, kZero, orientation);
    }
}

bool KRDebug::IsDebug() { return PerRun<DebugState>().isDebug; }
Signal<bool>& KRDebug::OnDebugStateSet() { return PerRun<DebugState>().stateSet; }
Signal<Vec3, Vec3, Color>& KRDebug::OnLine() { return PerRun<DebugState>().line; }

void KRDebug::SetDebug(std::optional<bool> value) {
    if (!value) return;
    // Stored before the signal, so a listener that asks IsDebug gets the new value.
    PerRun<DebugState>().isDebug = *value;
    OnDebugStateSet().Raise(*value);
}

void KRDebug::Print(LogLevel level, const std::string& message) {
    switch (level) {
        // Passed as an argument, so braces in the message are not read as placeholders.
        case LogLevel::Info: return engine::Log::Info("{}", message);
        case LogLevel::Warning: return engine::Log::Warning("{}", message);
        case LogLevel::Error: return engine::Log::Error("{}", message);
    }
}

void KRDebug::DrawLine(Vec3 start, Vec3 end, Color color) {
    if (IsDebug()) OnLine().Raise(start, end, color);
}

void KRDebug::DrawCross3D(Vec3 position, float size) {
    for (const Vec3& axis : {kForward, kBack, kUp, kDown, kRight, kLeft}) DrawRay(position, axis * size * 0.5f);
}

void KRDebug::DrawBox(const Box& box, Color color) {
    DrawOutline(FrontOf(box), color);
    DrawOutline(BackOf(box), color);
    Join(FrontOf(box), BackOf(box), color);
}

// The box is taken by value, so moving it leaves the caller's own in place.
void KRDebug::DrawBoxCastOnHit(Box box, Vec3 direction, float hitInfoDistance, Color color) {
    box.origin = CastCenterOnCollision(box.origin, direction, hitInfoDistance);
    DrawBox(box, color);
}

void KRDebug::DrawBoxCastBox(const Box& box, Vec3 direction, float distance, Color color) {
    Box end = box;
    end.origin = CastCenterOnCollision(box.origin, direction, distance);
    Join(BackOf(box), BackOf(end), color);
    Join(FrontOf(box), FrontOf(end), color);
    DrawBox(box, color);
    DrawBox(end, color);
}

Vec3 KRDebug::CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance) {
    return origin + Normalized(direction) * hitInfoDistance;
}

Vec3 KRDebug::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

}  // namespace korvane
