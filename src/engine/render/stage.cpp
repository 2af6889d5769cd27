/*
 * Registers the component types of the renderer and picks the camera and the lighting that apply,
 * by walking through rosters kept in the order of enabling.
 */
#include "engine/render/stage.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

Stage::Stage() {
    TypeRegistry::Get().Add<Camera, Lighting, ModelRenderer, Outline, ParticleSystem, SpriteRenderer, TrailRenderer>();
}

Ref<Camera> Stage::ScreenCamera() const {
    Camera* best = nullptr;
    for (Camera* camera : cameras.All()) {
        // Cameras that draw into a target are passed over. On a tie the later one wins: of the
        // priorities 0, 1, 1 it is the third.
        if (!camera->Target() && (!best || camera->Priority() >= best->Priority())) best = camera;
    }
    return best;
}

Ref<Lighting> Stage::LightingFor(LayerMask layers) const {
    Lighting* last = nullptr;
    for (Lighting* lighting : lightings.All()) {
        if (layers.Contains(lighting->GetObject().Layer())) last = lighting;
    }
    return last;
}

}  // namespace engine
