/*
 * Checks that one save folder admits one game at a time, and which folder modes allow a lock at
 * all. A second lock is tried from the same process and against a forked child, which is then
 * killed to show that its lock goes with it. The mode test has to act as the folder's owner
 * without root's rights, or the modes would decide nothing.
 */
#include "engine/device/save_folder_lock.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>

#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Root may open anything, so while this lives the test acts as nobody, to whom the folder is given.
class AsOwnerOtherThanRoot {
public:
    explicit AsOwnerOtherThanRoot(const fs::path& folder) {
        constexpr uid_t kNobody = 65534;
        if (getuid() != 0) return;
        // Giving a folder away takes root's rights, so it comes before they are dropped. As the
        // owner, nobody is then bound by the first digit of the mode.
        EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(seteuid(kNobody), 0);
    }
    AsOwnerOtherThanRoot(const AsOwnerOtherThanRoot&) = delete;
    // The real user is unchanged, which allows root to return.
    ~AsOwnerOtherThanRoot() { EXPECT_EQ(seteuid(getuid()), 0); }
};

TEST(SaveFolderLock, KeepsASecondGameOutUntilTheFirstHasGoneHoweverItWent) {
    const test::TemporaryFolder folder;
    const auto saves = folder.Path() / "saves";
    {
        const SaveFolderLock first(saves);
        // Both locks are in one process, so a lock counted per process, like a POSIX record lock,
        // would let the second through.
        EXPECT_THAT([&] { SaveFolderLock second(saves); },
                    testing::ThrowsMessage<SaveFolderLock::InUse>(HasSubstr("Another game is using the save")));
        EXPECT_NO_THROW(SaveFolderLock(folder.Path()));  // Another folder is another save.
    }
    // The braces are needed: SaveFolderLock(saves) as a statement would declare a variable named
    // saves.
    EXPECT_NO_THROW(SaveFolderLock{saves});

    // A game that was killed leaves no lock behind.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        // Taken after the fork, so the lock is the child's alone and the parent holds no share in
        // it.
        const SaveFolderLock held(saves);
        if (write(channel[1], "!", 1) != 1) _exit(1);
        pause();
    }
    char locked = 0;
    // Waits until the child has the lock; tried earlier, the next line could take it first.
    ASSERT_EQ(read(channel[0], &locked, 1), 1);
    EXPECT_THROW(SaveFolderLock{saves}, SaveFolderLock::InUse);
    kill(game, SIGKILL);
    // The kill returns before the child has ended, so only after this wait is the lock sure to be
    // free.
    waitpid(game, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    EXPECT_NO_THROW(SaveFolderLock{saves});
}

TEST(SaveFolderLock, LocksAFolderThatCanBeWrittenOrReadAndRefusesOneThatCanBeNeither) {
    const test::TemporaryFolder folder;
    // Others need the right to pass through this folder, or nobody could not reach the ones inside
    // it.
    fs::permissions(folder.Path(), fs::perms{0711});
    struct Case {
        fs::perms mode;
        bool canBeLocked;
    };
    // Write only, read only, both, and neither: either right is enough to open the folder or a
    // file in it for locking.
    for (const auto [mode, canBeLocked] : {Case{fs::perms{0300}, true}, Case{fs::perms{0500}, true},
                                           Case{fs::perms{0700}, true}, Case{fs::perms{0100}, false}}) {
        const auto saves = folder.Path() / fmt::format("saves-{:o}", static_cast<int>(mode));
        fs::create_directory(saves);
        fs::permissions(saves, mode);
        // Lives for one round, so root is back before the next folder is created.
        const AsOwnerOtherThanRoot owner(saves);
        if (canBeLocked) {
            const SaveFolderLock first(saves);
            EXPECT_THROW(SaveFolderLock{saves}, SaveFolderLock::InUse) << saves;
        } else {
            EXPECT_THAT([&] { SaveFolderLock{saves}; },
                        testing::ThrowsMessage<SaveFolderLock::Unlockable>(HasSubstr("cannot be locked")));
        }
    }
    // A folder that its owner may not read or write could not be cleared away with the temporary
    // folder.
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::permissions(entry.path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace engine
