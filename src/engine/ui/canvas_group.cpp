/*
 * Combines the canvas groups over an object by walking from it up to the root, with nothing
 * cached.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/brush.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<SceneObject> object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        // A disabled group is skipped, but those above it still count.
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->_alpha;
        effect.interactable &= group->_interactable;
        effect.blocksHits &= group->_blocksHits;
    }
    return effect;
}

void CanvasGroup::Style(Brush& brush) const { brush.Tint(WithAlpha(kWhite, _alpha)); }

}  // namespace engine
