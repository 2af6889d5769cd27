#include "engine/device/save_folder_lock.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(SaveFolderLock, KeepsASecondGameOutUntilTheFirstHasGoneHoweverItWent) {
    const test::TemporaryFolder folder;
    const auto saves = folder.Path() / "saves";
    {
        const SaveFolderLock first(saves);
        EXPECT_THAT([&] { SaveFolderLock second(saves); },
                    testing::ThrowsMessage<SaveFolderLock::InUse>(HasSubstr("Another game is using the save")));
        EXPECT_NO_THROW(SaveFolderLock(folder.Path()));  // Another folder is another save.
    }
    EXPECT_NO_THROW(SaveFolderLock{saves});

    // A game that was killed leaves no lock behind.
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const SaveFolderLock held(saves);
        if (write(channel[1], "!", 1) != 1) _exit(1);
        pause();
    }
    char locked = 0;
    ASSERT_EQ(read(channel[0], &locked, 1), 1);
    EXPECT_THROW(SaveFolderLock{saves}, SaveFolderLock::InUse);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(channel[0]);
    close(channel[1]);
    EXPECT_NO_THROW(SaveFolderLock{saves});
}

}  // namespace
}  // namespace engine
