#pragma once

#include <cstdint>
#include <glm/fwd.hpp>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

class Curve;
class DateTime;
class EnumNames;
class Identifier;
class Reader;
struct Bounds;
struct Color;
struct Rect;

/// The JSON forms of the values that have no fields of their own.
namespace value_forms {

void Read(bool& value, const Json& json);
void Read(int& value, const Json& json);
void Read(std::int64_t& value, const Json& json);
void Read(float& value, const Json& json);
void Read(double& value, const Json& json);
void Read(std::string& value, const Json& json);
void Read(Json& value, const Json& json);
void Read(std::vector<bool>& value, const Json& json);
/// A list of the parts, or one number for all of them.
void Read(glm::vec2& value, const Json& json);
void Read(glm::vec3& value, const Json& json);
void Read(glm::vec4& value, const Json& json);
/// Euler angles in degrees.
void Read(glm::quat& value, const Json& json);
/// "#RRGGBB", "#RRGGBBAA" or a list of three or four channels.
void Read(Color& value, const Json& json);
/// [x, y, width, height].
void Read(Rect& value, const Json& json);
/// {"center", "size"}.
void Read(Bounds& value, const Json& json);
/// A constant; a list of keys, each [time, value] or [time, value, in, out]; or {"keys", "wrap", "linear"}.
void Read(Curve& value, const Json& json);
void Read(DateTime& value, const Json& json);

Json Write(const Json& value);
Json Write(const std::vector<bool>& value);
Json Write(const glm::vec2& value);
Json Write(const glm::vec3& value);
Json Write(const glm::vec4& value);
Json Write(const glm::quat& value);
Json Write(const Color& value);
Json Write(const DateTime& value);
[[noreturn]] void FailUnsavable(const std::type_info& type);

/// By name; a save may also hold the number.
int ReadEnum(const EnumNames& names, const Json& json, const Reader& reader);
Json WriteEnum(const EnumNames& names, int value);

/// Content writes the path, "None" or null.
Identifier ReadIdentifier(const std::type_info& kind, const Json& json, const Reader& reader);
Json WriteIdentifier(const Identifier& identifier);

}  // namespace value_forms
}  // namespace engine
