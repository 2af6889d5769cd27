#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A fresh folder that is removed, with all that it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file, and the folders that lead to it.
    void Write(const std::filesystem::path& relativePath, std::string_view text) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
