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

/// With PLAYTEST_UNREACHED naming a file, appends a line to it: a JSON object with the run's name and its systems that
/// no entity has reached yet, so that runs of many missions can be put together.
void NoteUnreached(const GameRun& run, std::string_view name);

}  // namespace playtest
