#pragma once

#include "engine/device/local/json_lines_file.h"

namespace engine {

/// A local kit that writes what it is given to a journal in the save folder. Keys are never written.
class JournalKit {
public:
    std::vector<Json> Journal() const { return _file.Read(); }

    /// A failing kit takes nothing in, and reports its failure where its interface has a way to.
    void SimulateFailure(bool isFailing) { _isFailing = isFailing; }

protected:
    JournalKit(const std::filesystem::path& folder, std::string_view fileName) : _file(folder, fileName) {}

    bool IsFailing() const { return _isFailing; }
    void Write(const Json& line) {
        if (!_isFailing) _file.Append(line);
    }

private:
    JsonLinesFile _file;
    bool _isFailing = false;
};

}  // namespace engine
