/*
 * Gives itself to the model renderers it finds when enabled, inactive ones included, so those
 * switched on later have it too.
 */
#include "engine/render/outline.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Outline::OnEnable() {
    for (const auto& renderer : GetObject().GetComponentsInChildren<ModelRenderer>(Inactive::Include)) {
        renderer->SetOutline(*this);
    }
}

}  // namespace engine
