#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/device/preferences.h"

namespace engine {

/// One change that the store did not take; an empty value removes the key.
struct UnsavedChange {
    std::string key;
    std::optional<Preferences::Value> value;
};

/// Writes the changes under `keys`, as `records` holds them, to `file` whole or not at all: a file that is there is
/// complete. Throws a filesystem_error when it cannot.
void WriteUnsaved(const std::filesystem::path& file, const Preferences::Records& records,
                  const std::set<std::string>& keys);

/// Throws an Error when the file is not one that WriteUnsaved wrote, and a filesystem_error when it cannot be read.
std::vector<UnsavedChange> ReadUnsaved(const std::filesystem::path& file);

}  // namespace engine
