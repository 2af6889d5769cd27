#pragma once

#include "playtest/robot.h"

namespace playtest {

/// Taps, drags, pauses and resumes at random until that many frames have run. It follows from the run's seed.
void RunMonkey(Robot& robot, int frames);

}  // namespace playtest
