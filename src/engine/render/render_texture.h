#pragma once

#include "engine/assets/fields.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

/// A picture that one camera draws and the interface shows. Both name the same file, as an `Asset<RenderTexture>`.
class RenderTexture final : public Object {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : _width(width), _height(height) {}

    /// In pixels.
    glm::ivec2 Size() const { return {_width, _height}; }

private:
    void OnLoaded(const Json& source);

    int _width = 512;
    int _height = 512;
    KR_FIELDS(_width, _height);
};

}  // namespace engine
