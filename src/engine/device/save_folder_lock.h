#pragma once

#include <filesystem>

#include "engine/core/error.h"

namespace engine {

/// Keeps a second game from using the same save folder while this lives. The lock is the operating system's, on the
/// folder itself, so it ends with the process however that ends, and a folder that cannot be written holds it too.
class SaveFolderLock {
public:
    /// Another game holds the folder.
    struct InUse : Error {
        using Error::Error;
    };

    /// Throws InUse when another game holds it. An empty path, or a folder that cannot be made, is not locked: the
    /// store reports what is wrong with it.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
