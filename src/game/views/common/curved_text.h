#pragma once

#include "engine/ui/text.h"
#include "game/ids/namespace.h"

namespace game {

/// Bends the text of its object along a circle round the text's origin. A letter at x = 0 stands upright at the top.
class CurvedText final : public Component {
public:
    void SetRadius(float value);

private:
    void OnWake() override { _text = GetObject().Require<Text>(); }
    void OnEnable() override;
    void OnDisable() override { _listening.End(); }
    void Bend(TextCharacter& character, float radius) const;

    float _radius = 180;  ///< Canvas units.
    KR_FIELDS(_radius);

    Ref<Text> _text;
    Scope _listening;
};

}  // namespace game
