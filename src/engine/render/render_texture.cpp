#include "engine/render/render_texture.h"

#include "engine/assets/json.h"

namespace engine {

void RenderTexture::OnLoaded(const Json& source) {
    constexpr int kLongestSide = 2048;  // What every OpenGL ES 3 device can draw into.
    if (std::min(_width, _height) < 1 || std::max(_width, _height) > kLongestSide) {
        source.Fail("a texture's sides are 1 to {} pixels long", kLongestSide);
    }
}

}  // namespace engine
