#pragma once

#include "game/ids/namespace.h"
#include "korvane/core/container.h"

namespace game {

/// Makes every service, in the order in which they are initialised.
void BindServices(IKRContainer& container);

/// Once the services are injected: gives the analytics service its providers and connects them.
void ConnectAnalytics(IKRContainer& container);

}  // namespace game
