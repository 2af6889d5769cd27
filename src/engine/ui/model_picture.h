#pragma once

#include <span>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

/// A still, square picture of a model, or of a template with all of its models, seen from the front.
class ModelPicture final : public Object {
public:
    struct Vertex {
        Vec3 position;  ///< The picture runs from -1 to 1, and so does depth.
        Vec3 color;     ///< Lit.
    };

    /// Three vertices for each.
    std::span<const Vertex> Triangles() const { return _triangles; }
    /// Around the silhouette, in the units of a vertex.
    float OutlineWidth() const { return _outlineWidth; }
    Color OutlineColor() const { return _outlineColor; }

private:
    void ReadJson(const Json& json, Reader& reader);

    std::vector<Vertex> _triangles;
    float _outlineWidth = 0;
    Color _outlineColor;
    KR_FIELDS();
};

}  // namespace engine
