#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a pooled template: "Projectiles/Bullet_01".
struct KRPrefab : KRKind<KRPrefab> {
    using KRKind::KRKind;
};

}  // namespace korvane
