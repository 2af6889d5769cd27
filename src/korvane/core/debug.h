#pragma once

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// The one switch and funnel for diagnostic output. It is on until the context root wakes, and silent after.
class KRDebug {
public:
    /// A turned box. Its front is the face at -z before the turn; the back corners mirror the front ones.
    struct Box {
        Box(Vec3 origin, Vec3 halfExtents, Quat orientation = kIdentity);
        void Rotate(Quat orientation);

        Vec3 FrontTopLeft() const { return origin + localFrontTopLeft; }
        Vec3 FrontTopRight() const { return origin + localFrontTopRight; }
        Vec3 FrontBottomLeft() const { return origin + localFrontBottomLeft; }
        Vec3 FrontBottomRight() const { return origin + localFrontBottomRight; }
        Vec3 BackTopLeft() const { return origin - localFrontBottomRight; }
        Vec3 BackTopRight() const { return origin - localFrontBottomLeft; }
        Vec3 BackBottomLeft() const { return origin - localFrontTopRight; }
        Vec3 BackBottomRight() const { return origin - localFrontTopLeft; }

        Vec3 localFrontTopLeft, localFrontTopRight, localFrontBottomLeft, localFrontBottomRight;
        Vec3 origin;
    };

    static bool IsDebug();
    /// Raises OnDebugStateSet even when the value stays; does nothing without one.
    static void SetDebug(std::optional<bool> value);
    static Signal<bool>& OnDebugStateSet();

    // A text without arguments is printed as it is; with them, "{0}", "{1}" and so on are replaced.

    static void Log(std::string_view text, const auto&... args) { Write(LogLevel::Info, text, args...); }
    static void LogWarning(std::string_view text, const auto&... args) { Write(LogLevel::Warning, text, args...); }
    static void LogError(std::string_view text, const auto&... args) { Write(LogLevel::Error, text, args...); }
    static void LogException(const std::exception& exception) { LogError(exception.what()); }

    /// Every debug line, as start, end and colour, for a tool that shows them.
    static Signal<Vec3, Vec3, Color>& OnLine();
    static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite);
    static void DrawRay(Vec3 start, Vec3 dir, Color color = kWhite) { DrawLine(start, start + dir, color); }
    static void DrawCross3D(Vec3 position, float size);
    static void DrawBox(const Box& box, Color color);
    static void DrawBoxCastOnHit(Box box, Vec3 direction, float hitInfoDistance, Color color);
    static void DrawBoxCastBox(const Box& box, Vec3 direction, float distance, Color color);

    static Vec3 CastCenterOnCollision(Vec3 origin, Vec3 direction, float hitInfoDistance);
    static Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation);

private:
    static void Write(LogLevel level, std::string_view text, const auto&... args) {
        if (!IsDebug()) return;
        Print(level, sizeof...(args) == 0 ? std::string(text) : fmt::vformat(text, fmt::make_format_args(args...)));
    }
    static void Print(LogLevel level, const std::string& message);
};

}  // namespace korvane
