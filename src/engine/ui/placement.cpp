/*
 * Reads alignments and insets from the forms in which content may write them.
 */
#include "engine/ui/placement.h"

#include "engine/assets/json.h"
#include "engine/assets/value_forms.h"
#include "engine/core/list.h"

namespace engine {

void Align::ReadJson(const Json& json, Reader&) {
    static constexpr std::array<std::string_view, 9> kNames{
        "bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"};
    if (!json.IsString()) return value_forms::Read(fraction, json);
    const int index = IndexOf(kNames, json.AsString());
    if (index < 0) json.Fail("'{}' is none of {}", json.AsString(), fmt::join(kNames, ", "));
    // The names run row by row from the bottom, so "right", index 5, gives column 2 and row 1,
    // hence (1, 0.5).
    fraction = Vec2(index % 3, index / 3) * 0.5f;
}

void Insets::ReadJson(const Json& json, Reader&) {
    const std::vector<Json> parts = json.IsArray() ? json.Items() : std::vector{json};
    if (!Contains(std::array{1, 2, 4}, Count(parts))) json.Fail("expected one, two or four whole numbers");
    // The index wraps around: [x, y] yields x, y, x, y, and a single number serves all four sides.
    const auto part = [&](std::size_t index) { return parts[index % parts.size()].AsInt(); };
    *this = {part(0), part(1), part(2), part(3)};
}

}  // namespace engine
