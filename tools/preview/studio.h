#pragma once

#include <string>

namespace preview {

struct Viewpoint {
    float pitch = 25;  ///< Degrees.
    float yaw = 150;
    float zoom = 1;
    bool overview = false;  ///< In place of the subject's own camera.
};

/// Puts what a content file describes into the scene, and shows it even if it starts hidden.
void PlaceSubject(const std::string& key);

/// When no camera runs, adds one that has all renderers in view, and a floor beneath them.
void EnsureCamera(const Viewpoint& viewpoint);

}  // namespace preview
