#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Fades, locks or lets pointers through its object and all below it. Groups inside groups multiply.
class CanvasGroup final : public Element {
public:
    float Alpha() const { return _alpha; }
    /// At 0 nothing is drawn, but pointers are still caught.
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// Whether the controls in it answer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    bool BlocksHits() const { return _blocksHits; }
    void SetBlocksHits(bool blocksHits) { _blocksHits = blocksHits; }

    /// What all the groups on an object and its ancestors come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksHits = true;
    };
    static Effect EffectOn(Ref<SceneObject> object);

    void Style(Brush& brush) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksHits = true;
    KR_FIELDS(_alpha, _interactable, _blocksHits);
};

}  // namespace engine
