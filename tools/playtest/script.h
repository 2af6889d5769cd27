#pragma once

#include <istream>

#include "playtest/robot.h"

namespace playtest {

/// Runs the lines in turn; docs/playtest.md lists them. The first that is unknown or fails throws, as "name:line: why".
void RunScript(Robot& robot, std::istream& lines, std::string_view name);

}  // namespace playtest
