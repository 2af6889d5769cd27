#pragma once

#include "engine/assets/json.h"
#include "playtest/game_run.h"

namespace playtest {

/// Every step of the running game, a line each: its group, its place there and its name, with tabs between.
std::string DescribeOrder(const GameRun& run);

/// The run in figures; docs/playtest.md explains them.
Json Report(const GameRun& run);
/// Brings "ok" and "errors" up to date with the log.
void SetVerdict(Json& report);

}  // namespace playtest
