#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

/// One sun and the light that comes from all round. With the defaults, a sunlit floor shows its own colour.
struct Daylight {
    Quat sunAngles = FromEuler(55, 40, 0);  ///< The sun shines along this rotation's forward axis.
    Color sun{0.43f, 0.38f, 0.27f};
    Color sky{0.66f, 0.69f, 0.80f};     ///< Falls on what faces up, and is all the light that a shadow gets.
    Color ground{0.60f, 0.54f, 0.56f};  ///< Falls on what faces down.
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
