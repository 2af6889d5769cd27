#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/assets/json.h"

namespace engine {

/// A journal of one JSON object a line. A full file becomes "NAME.old", so two files are all that it ever takes.
/// A failing disk costs lines and one warning, never the game.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t kMostBytes = std::uintmax_t{256} * 1024;

    /// With an empty folder nothing is kept.
    JsonLinesFile(const std::filesystem::path& folder, std::string_view name);

    /// Starts a line: {"time": the wall clock, "kind": kind}.
    static Json Line(std::string_view kind);

    void Append(const Json& line);
    /// From both files, oldest first, without the lines that are damaged.
    std::vector<Json> Read() const;

private:
    std::filesystem::path OldPath() const;
    bool Write(const std::string& text) const;

    std::filesystem::path _path;
    bool _hasWarned = false;
};

}  // namespace engine
