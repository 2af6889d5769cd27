#pragma once

namespace engine {

/// The work of one frame, in all its passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
