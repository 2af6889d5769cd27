#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

/// One sun and the light that comes from all round. With the defaults, a sunlit floor shows its own colour.
struct Daylight {
    Quat sunAngles = FromEuler(52, 35, 0);  ///< The sun shines along this rotation's forward axis.
    Color sun{0.40f, 0.35f, 0.22f};
    Color sky{0.68f, 0.71f, 0.82f};     ///< Falls on what faces up, and is all the light that a shadow gets.
    Color ground{0.80f, 0.74f, 0.68f};  ///< Falls on what faces down.
    Color background{0.16f, 0.19f, 0.27f};
    float shadowDistance = 110;  ///< From the camera; farther shadows are blurrier, and 0 means none.
    KR_FIELDS(sunAngles, sun, sky, ground, background, shadowDistance);
};

/// Lights the view of each camera that sees its layer. Without one, a view has the default Daylight.
class Lighting final : public Component {
public:
    Daylight daylight;

private:
    void OnEnable() override;
    void OnDisable() override;

    KR_FIELDS(Inline(daylight));
};

}  // namespace engine
