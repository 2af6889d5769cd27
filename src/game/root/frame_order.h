#pragma once

#include "game/ids/namespace.h"
#include "korvane/ecs/system_group.h"

namespace game {

// Every step of a frame, in its order. The order is part of the rules: a request is seen by the systems between its
// raiser and its DelHere, and a broadcast by those after its EventCallbackHere.

void FillFixedGroup(KRSystemGroup& fixed);
void FillUpdateGroup(KRSystemGroup& update);
void FillLateGroup(KRSystemGroup& late);

}  // namespace game
