#pragma once

#include <string>
#include <vector>

#include "engine/device/local/local_kits.h"
#include "game/ids/namespace.h"

namespace game {

/// The analytics events that a kit has in its journal, of all runs on this save: `rate_us {"result":"rate"}`.
/// Only those whose name begins with `prefix`.
inline std::vector<std::string> SentEvents(std::string_view prefix, const JournalKit& kit = LocalKits::Get().events) {
    std::vector<std::string> events;
    for (const Json& line : kit.Journal()) {
        if (line.At("kind").AsString() != "event" || !line.At("name").AsString().starts_with(prefix)) continue;
        const Json* parameters = line.Find("parameters");
        events.push_back(line.At("name").AsString() + (parameters ? ' ' + parameters->Dump() : ""));
    }
    return events;
}

}  // namespace game
