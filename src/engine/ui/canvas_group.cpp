#include "engine/ui/canvas_group.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<SceneObject> object) {
    Effect effect;
    for (; object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        effect.alpha *= group->_alpha;
        effect.interactable &= group->_interactable;
        effect.blocksHits &= group->_blocksHits;
    }
    return effect;
}

void CanvasGroup::Style(Painter&) const {}

}  // namespace engine
