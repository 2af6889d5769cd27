#pragma once

#include "game/ids/namespace.h"

namespace playtest {
using namespace game;
}
