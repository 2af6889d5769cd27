#pragma once

#include <filesystem>

#include "engine/core/error.h"

namespace engine {

/// Keeps a second game from using the same save folder while this lives. The lock is the operating system's, on a
/// file in the folder, so it ends with the process however that ends. A folder in which that file cannot be made,
/// as one that cannot be written, is locked itself.
class SaveFolderLock {
public:
    /// The game must not start on this folder.
    struct Refused : Error {
        using Error::Error;
    };
    /// Another game holds the folder.
    struct InUse : Refused {
        using Refused::Refused;
    };
    /// No lock can be had, so nothing would keep a second game from mixing its progress with this one's.
    struct Unlockable : Refused {
        using Refused::Refused;
    };

    /// Throws InUse when another game holds it, and Unlockable when the system gives no lock of either kind. An
    /// empty path, or a folder that cannot be made, is not locked: nothing can be saved there, and the store
    /// reports why.
    explicit SaveFolderLock(const std::filesystem::path& folder);
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
