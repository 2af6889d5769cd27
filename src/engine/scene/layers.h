#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/module.h"
#include "engine/core/ordered_map.h"

namespace engine {

class Json;
class Reader;

/// A set of layers. Content writes a name, a list of names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    bool operator==(const LayerMask&) const = default;

    void ReadJson(const Json& json, Reader& reader);
};

/// The names of the 32 layers: "Default" is 0, and the content's "layers" file names the others.
class Layers : public Module<Layers> {
public:
    static constexpr int kCount = 32;

    /// Throws for a name that no layer has.
    static int Named(std::string_view name);
    /// A layer by name or by number.
    static int Read(const Json& json);

private:
    void Load();

    OrderedMap<std::string, int> _byName;  ///< Read at first use.
};

}  // namespace engine
