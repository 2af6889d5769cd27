#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// While it runs, the models of its object and of that object's descendants have a coloured rim.
class Outline final : public Component {
public:
    Color color = kWhite;
    float width = 0.12f;  ///< In world units.

private:
    void OnEnable() override;

    KR_FIELDS(color, width);
};

}  // namespace engine
