#include "engine/device/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int fault = errno;
    close(_descriptor);
    _descriptor = -1;
    if (fault == EWOULDBLOCK) {
        throw InUse(
            fmt::format("Another game is using the save in {}: close it first, or give another folder with "
                        "--save-dir",
                        folder.string()));
    }
}

SaveFolderLock::~SaveFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace engine
