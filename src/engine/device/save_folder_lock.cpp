#include "engine/device/save_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// In the folder, beside the store; it holds nothing.
constexpr const char* kLockFileName = "save.lock";

std::string Reason(int fault) { return std::strerror(fault); }

/// The lock file, or the folder itself where that cannot be made or opened. Throws Unlockable when neither opens.
int OpenSomethingToLock(const fs::path& folder) {
    const fs::path file = folder / kLockFileName;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0 && errno != ELOOP) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor >= 0) return descriptor;
    const int fileFault = errno;
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        Log::Info("The save in {} is locked by its folder, as {} cannot be opened: {}", folder.string(), file.string(),
                  Reason(fileFault));
        return descriptor;
    }
    throw SaveFolderLock::Unlockable(fmt::format(
        "The save in {} cannot be locked against a second game: {} cannot be opened ({}), nor the folder ({}). Let "
        "the game write or read the folder, or give another with --save-dir",
        folder.string(), file.string(), Reason(fileFault), Reason(errno)));
}

/// Returns false when another process holds the lock. Where the system gives no whole-file lock, as some network
/// disks, a lock on its bytes keeps a second game out as well; where neither can be had, throws Unlockable.
bool Lock(int descriptor, const fs::path& folder) {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    const int flockFault = errno;
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (fcntl(descriptor, F_OFD_SETLK, &range) == 0) return true;
    if (errno == EAGAIN || errno == EACCES) return false;
    throw SaveFolderLock::Unlockable(fmt::format(
        "The save in {} cannot be locked against a second game: the lock failed ({}), and a lock on its bytes as "
        "well ({}). Give another folder with --save-dir",
        folder.string(), Reason(flockFault), Reason(errno)));
}

}  // namespace

SaveFolderLock::SaveFolderLock(const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code unknown;
    fs::create_directories(folder, unknown);
    if (!fs::is_directory(folder, unknown)) return;
    _descriptor = OpenSomethingToLock(folder);
    try {
        if (Lock(_descriptor, folder)) return;
    } catch (const Unlockable&) {
        close(_descriptor);
        _descriptor = -1;
        throw;
    }
    close(_descriptor);
    _descriptor = -1;
    throw InUse(
        fmt::format("Another game is using the save in {}: close it first, or give another folder with --save-dir",
                    folder.string()));
}

SaveFolderLock::~SaveFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace engine
