/*
 * Drives the preferences store through real files: odd keys, damaged stores, nested scopes, kills,
 * full disks, locks held by others and folders that vanish. The usual path is to write through one
 * Preferences, let it close, and compare what a fresh one reads from the same folder, so that the
 * result comes from disk and not from memory. Raw SQLite connections, file permissions and
 * FullDisk cause the trouble, and the block in which each lives decides whether the store can
 * still catch up. ExpectedErrors collects the reports, often to show that a lasting trouble is
 * told once and not at every write.
 */
#include "engine/device/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/object.h"
#include "support/expected_errors.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

using test::FullDisk;

/// Root may write anywhere, so it acts as nobody while this lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path path) : _path(std::move(path)) {
        constexpr uid_t kNobody = 65534;
        // The mode has to change before the rights are given up, since nobody may not change a
        // folder that belongs to root.
        fs::permissions(_path, fs::perms{0555});
        if (getuid() == 0 && seteuid(kNobody) != 0) ADD_FAILURE() << "Cannot give up root's rights";
    }
    ~ReadOnlyFolder() {
        // Only the effective user was changed, so the real one is still root and can be taken
        // back. This must come before the permissions are restored. For an ordinary user it
        // changes nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(_path, fs::perms::owner_all);
    }

private:
    fs::path _path;
};

struct PreferencesTest : testing::Test {
    test::TemporaryFolder folder;
    // Initialised from the member above, so the two must stay in this order.
    const fs::path saves = folder.Path();
};

TEST_F(PreferencesTest, KeepsEveryKindUnderAnyKey) {
    // In an SQLite URI the characters ?, # and % have a meaning, so a path put into one unescaped
    // would lead to another file.
    const fs::path oddFolder = saves / "new?mode=ro#%41";
    {
        Preferences preferences(oddFolder);
        preferences.SetInt("", -7);
        preferences.SetBool("'; DROP TABLE preferences", true);
        // The s suffix keeps the zero byte and what follows it. The last byte is not valid UTF-8,
        // so text has to come back as raw bytes.
        preferences.SetText("12", "a\0\xff"s);
        preferences.SetInt("changed", 1);
        // A key takes the kind of its latest value, so the integer must leave no trace.
        preferences.SetText("changed", "");
        preferences.SetInt("removed", 1);
        preferences.Remove("removed");
        EXPECT_EQ(preferences.GetInt("absent", 3), 3);
    }
    const Preferences::Records expected{
        {"", -7}, {"'; DROP TABLE preferences", true}, {"12", "a\0\xff"s}, {"changed", ""s}};
    EXPECT_EQ(Preferences(oddFolder).All(), expected);
    EXPECT_TRUE(fs::exists(oddFolder / "prefs.db"));
}

TEST_F(PreferencesTest, MovesARecordOfTheWrongKindAside) {
    const test::ExpectedErrors errors;
    // The second round finds the first name taken and has to count on to 2, or it would overwrite
    // the record that was saved from the first.
    for (const char* text : {"many", "lots"}) {
        Preferences preferences(saves);
        preferences.SetText("cash", text);
        EXPECT_EQ(preferences.GetInt("cash", 5), 5);
    }
    const Preferences::Records expected{{"cash.unreadable-1", "many"s}, {"cash.unreadable-2", "lots"s}};
    EXPECT_EQ(Preferences(saves).All(), expected);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cash.unreadable-1"), HasSubstr("cash.unreadable-2")));
}

TEST_F(PreferencesTest, MovesAnUnreadableStoreAsideAndStartsAfresh) {
    const test::ExpectedErrors errors;
    // Longer than the 4096 bytes at which the second damage begins.
    const std::string garbage(5000, 'x');
    folder.Write("prefs.db", garbage);
    Preferences(saves).SetInt("level", 1);
    // 4096 bytes is SQLite's default page size, so the first page with the header and the schema
    // stays intact. The stream opens for reading and writing, which does not cut the file short.
    std::fstream(saves / "prefs.db").seekp(4096) << garbage;  // A sound header over a damaged table.
    Preferences(saves).SetInt("cash", 2);

    EXPECT_EQ(Preferences(saves).All(), (Preferences::Records{{"cash", 2}}));
    // The size tells that the first bad file was moved as it was and that the second one did not
    // replace it.
    EXPECT_EQ(fs::file_size(saves / "prefs.db.unreadable-1"), garbage.size());
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("db.unreadable-1"), HasSubstr("db.unreadable-2")));
}

TEST_F(PreferencesTest, KeepsAStoreOfAnotherShapeAsItWas) {
    const auto bytesOf = [](const fs::path& file) {
        std::ostringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return bytes.str();
    };
    // Each layout departs from the expected table in its own way: missing columns, another table
    // name, a column too many, no primary key. All are sound databases, so only a check of the
    // shape can tell.
    for (const char* layout : {
             "CREATE TABLE preferences (name TEXT)",
             "CREATE TABLE other (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)",
             "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value, since INTEGER)",
             "CREATE TABLE preferences (key TEXT NOT NULL, kind TEXT NOT NULL, value)",
         }) {
        SCOPED_TRACE(layout);
        const test::ExpectedErrors errors;
        // Without a clean folder the file set aside for the layout before would still hold the
        // name unreadable-1.
        fs::remove_all(saves);
        fs::create_directories(saves);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((saves / "prefs.db").c_str(), &database), SQLITE_OK);
        sqlite3_exec(database, layout, nullptr, nullptr, nullptr);
        sqlite3_close(database);
        const std::string before = bytesOf(saves / "prefs.db");

        Preferences(saves).SetInt("cash", 2);
        // The second opening has to accept the store that the first one made; the single message
        // below shows that nothing was set aside again.
        Preferences(saves).SetInt("cash", 3);

        EXPECT_EQ(bytesOf(saves / "prefs.db.unreadable-1"), before);
        EXPECT_EQ(Preferences(saves).All(), (Preferences::Records{{"cash", 3}}));
        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("db.unreadable-1")));
    }
}

/// What a second reader of the store sees now.
std::vector<std::string> KeysOnDisk(const fs::path& store) {
    // A connection of its own sees committed data only, whatever the Preferences under test holds
    // in memory or in an open transaction.
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::vector<std::string> keys;
    const auto addKey = [](void* found, int, char** values, char**) {
        // SQLite's strings last only for the duration of the callback, so the key is copied into
        // the vector.
        static_cast<std::vector<std::string>*>(found)->emplace_back(values[0]);
        // Any other value would make sqlite3_exec stop after this row.
        return 0;
    };
    sqlite3_exec(database, "SELECT key FROM preferences ORDER BY key", addKey, &keys, nullptr);
    sqlite3_close(database);
    return keys;
}

TEST_F(PreferencesTest, CommitsTheWritesOfAScopeTogetherAtTheOutermostEnd) {
    Preferences preferences(saves);
    int commits = 0;
    preferences.WatchCommits([&] { ++commits; });
    preferences.SetInt("before", 1);
    {
        const Preferences::Scope action(preferences);
        preferences.SetInt("gear", 1);
        {
            const Preferences::Scope inner(preferences);
            preferences.SetInt("box", 0);
            preferences.Remove("before");
        }
        // The inner scope has ended by now, but its end commits nothing, so the disk still shows
        // the state before the outer one.
        EXPECT_THAT(KeysOnDisk(saves / "prefs.db"), ElementsAre("before"));
        EXPECT_EQ(preferences.GetInt("box", 5), 0);  // Reads see the writes at once.
    }
    EXPECT_THAT(KeysOnDisk(saves / "prefs.db"), ElementsAre("box", "gear"));
    // One commit for the write made outside any scope and one for the whole outer scope with its
    // three changes.
    EXPECT_EQ(commits, 2);
}

TEST_F(PreferencesTest, AScopeLeftByAnExceptionTakesBackItsWritesAndSaysWhich) {
    struct Upgrade : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    {
        Preferences preferences(saves);
        preferences.SetInt("cash", 100);
        const Object listener;
        std::vector<Preferences::Keys> restored;
        preferences.Restored.Subscribe(listener, [&](const Preferences::Keys& keys) { restored.push_back(keys); });
        {
            const Preferences::Scope frame(preferences);
            preferences.SetInt("kills", 1);
            try {
                // Unwinding destroys this scope before the catch block is entered, so its writes
                // are already taken back when the checks below run.
                const Preferences::Scope upgrade(preferences);
                preferences.SetInt("cash", 50);
                preferences.SetText("note", "paid");
                // The enclosing frame wrote this key but has not committed it, so the rollback
                // must return to the start of the inner scope and not to what is on disk.
                preferences.Remove("kills");
                throw Upgrade("no blueprints");
            } catch (const Upgrade&) {
            }
            // The frame goes on with what it did before the upgrade.
            EXPECT_EQ(preferences.GetInt("cash"), 100);
            EXPECT_EQ(preferences.GetInt("kills"), 1);
            EXPECT_FALSE(preferences.Has("note"));
            preferences.SetInt("level", 1);
        }
        // One notice names all keys that the scope touched, including "note", which no longer
        // exists, so that a listener can drop what it took from it.
        EXPECT_THAT(restored, ElementsAre(Preferences::Keys{"cash", "kills", "note"}));
        try {
            const Preferences::Scope frame(preferences);
            // This time the outermost scope fails, so there is nothing to go on with: cash stays
            // 100 on disk, while the frame before it remains committed.
            preferences.SetInt("cash", 0);
            throw Upgrade("listener failed");
        } catch (const Upgrade&) {
        }
    }
    EXPECT_EQ(Preferences(saves).All(), (Preferences::Records{{"cash", 100}, {"kills", 1}, {"level", 1}}));
}

TEST_F(PreferencesTest, PlaysOnWhileAnotherProgramHoldsTheStoreAndSavesOnceItIsFree) {
    Preferences(saves).SetInt("level", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((saves / "prefs.db").c_str(), &other), SQLITE_OK);
    // The store keeps a write-ahead log, and in that mode an exclusive transaction shuts out
    // writers but lets readers in.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const test::ExpectedErrors errors;
    {
        Preferences preferences(saves);
        // All 49 writes fail to reach the disk, yet a single message is expected at the end.
        for (int level = 2; level <= 50; ++level) preferences.SetInt("level", level);
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::HeldByOther);
        EXPECT_EQ(preferences.GetInt("level"), 50);
        // No write follows the release, so closing the preferences has to bring level 50 to the
        // store by itself.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    EXPECT_EQ(Preferences(saves).GetInt("level"), 50);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cannot be saved")));
}

/// Another program's transaction on the store, which keeps the game from writing it while this lives.
class Hold {
public:
    enum KeepsOut { Writers, Readers };

    explicit Hold(const fs::path& store, KeepsOut keepsOut = Writers) {
        EXPECT_EQ(sqlite3_open(store.c_str(), &_other), SQLITE_OK);
        // With a write-ahead log the transaction alone would let readers in. In this locking mode
        // the connection keeps the whole file to itself, and the mode has to be set before the
        // locks are taken.
        if (keepsOut == Readers) Execute("PRAGMA locking_mode = EXCLUSIVE");
        Execute("BEGIN EXCLUSIVE");
        Execute("SELECT count(*) FROM preferences");
    }
    // A copy would roll back and close the same connection a second time.
    Hold(const Hold&) = delete;
    ~Hold() {
        sqlite3_exec(_other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_other);
    }

private:
    void Execute(const char* sql) { EXPECT_EQ(sqlite3_exec(_other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    sqlite3* _other = nullptr;
};

TEST_F(PreferencesTest, StartsAndPlaysOnFromWhatTheStoreHoldsWhileAnotherProgramKeepsReadersOut) {
    Preferences(saves).SetInt("level", 4);
    const test::ExpectedErrors errors;
    {
        // Held in an optional so that it can be released while the preferences are still open.
        std::optional<Hold> hold(std::in_place, saves / "prefs.db", Hold::Readers);
        Preferences preferences(saves);
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::HeldByOther);
        // The level has to be found although an ordinary connection is refused, or the player
        // would start from nothing.
        EXPECT_EQ(preferences.GetInt("level"), 4);
        preferences.SetInt("level", 5);
        hold.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // The store is tried again after a pause.
        preferences.SetInt("level", 6);
        EXPECT_TRUE(preferences.IsSaving());
    }
    EXPECT_EQ(Preferences(saves).GetInt("level"), 6);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("Nothing will be saved")));
}

TEST_F(PreferencesTest, KeepsBesideTheStoreWhatAHoldThatOutlastsTheGameKeptOut) {
    {
        Preferences preferences(saves);
        preferences.SetInt("level", 1);
        preferences.SetText("name", "Ada");
    }
    const test::ExpectedErrors errors;
    std::optional<Hold> hold(std::in_place, saves / "prefs.db");
    for (int level = 2; level <= 3; ++level) {  // Held at the start as well, the second time.
        Preferences preferences(saves);
        // The first round starts from the store with level 1 and nothing kept. The second starts
        // from the file that the first left, which holds level 2.
        EXPECT_EQ(preferences.HasTakenInUnsaved(), level == 3);
        EXPECT_EQ(preferences.GetInt("level"), level - 1);
        preferences.SetInt("level", level);
        preferences.SetInt("kills", level * 10);
        // A removal has to be kept as well as a value, or "Ada" would come back from the store
        // once the hold is gone.
        preferences.Remove("name");
    }
    EXPECT_TRUE(fs::exists(saves / "prefs.unsaved"));
    hold.reset();

    const Preferences::Records expected{{"kills", 30}, {"level", 3}};
    {
        Preferences preferences(saves);
        EXPECT_TRUE(preferences.HasTakenInUnsaved());
        EXPECT_EQ(preferences.All(), expected);
        EXPECT_TRUE(preferences.IsSaving());
    }
    // The kept file has to go once its changes are in the store; taken in again at a later start,
    // it would put old values over newer ones.
    EXPECT_FALSE(fs::exists(saves / "prefs.unsaved"));
    const Preferences again(saves);
    EXPECT_FALSE(again.HasTakenInUnsaved());
    EXPECT_EQ(again.All(), expected);
    // How many messages come is left open here, as two held games and their endings each have
    // something to report.
    EXPECT_THAT(errors.Messages(), Each(HasSubstr("saved")));
}

TEST_F(PreferencesTest, SetsAsideAKeptFileThatCannotBeRead) {
    Preferences(saves).SetInt("level", 4);
    // The file breaks off behind the five-letter key, before the value that should follow.
    std::ofstream(saves / "prefs.unsaved") << "Quarnel unsaved preferences 1\ninteger 5 1\nlevel";
    const test::ExpectedErrors errors;
    // Nothing of the damaged file is taken in; the level in the store stands.
    EXPECT_EQ(Preferences(saves).All(), (Preferences::Records{{"level", 4}}));
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("prefs.unsaved.unreadable-1")));
    EXPECT_TRUE(fs::exists(saves / "prefs.unsaved.unreadable-1"));
    EXPECT_FALSE(fs::exists(saves / "prefs.unsaved"));
}

TEST_F(PreferencesTest, KeepsEveryCommittedWriteWhenKilled) {
    // The kill comes right after the first commit, after some, and after enough to let the log
    // grow.
    for (const int writesBeforeKill : {1, 40, 1500}) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        // The child opens the store only after the fork, since an SQLite connection must not be
        // carried across one.
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences preferences(saves);
            // The loop never ends, so the kill may strike in the middle of a later write. That is
            // why the count is compared with "at least".
            for (int count = 1;; ++count) {
                preferences.SetInt("count", count);
                // The byte goes out after SetInt has returned, so the write it announces must
                // already be committed. On failure _exit leaves the child without running the
                // parent's test code.
                if (count == writesBeforeKill && write(channel[1], "!", 1) != 1) _exit(1);
            }
        }
        // With its own writing end closed, the parent's read returns 0 instead of waiting forever
        // if the child dies early.
        close(channel[1]);
        char signal = 0;
        EXPECT_EQ(read(channel[0], &signal, 1), 1);
        kill(writer, SIGKILL);
        // The store is opened again only when the child has really ended and its locks have gone
        // with it.
        waitpid(writer, nullptr, 0);
        close(channel[0]);

        EXPECT_GE(Preferences(saves).GetInt("count"), writesBeforeKill);
    }
}

TEST_F(PreferencesTest, ReportsAFullDiskOnceAndCatchesUpWhenThereIsRoom) {
    const test::ExpectedErrors errors;
    {
        Preferences preferences(saves);
        preferences.SetInt("before", 1);
        {
            const FullDisk fullDisk;
            preferences.SetInt("during", 1);
            // A second write into the same trouble: it must give no second message, and its value
            // is the one to be saved later.
            preferences.SetInt("during", 2);
            EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::DiskFull);
        }
        // The first write with room again has to carry along the 2 that the store missed.
        preferences.SetInt("after", 3);
    }
    EXPECT_EQ(Preferences(saves).All(), (Preferences::Records{{"before", 1}, {"during", 2}, {"after", 3}}));
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(PreferencesTest, SavesLaterWhatAStoreThatCouldNotBeOpenedMissed) {
    Preferences(saves).SetInt("level", 4);
    const test::ExpectedErrors errors;
    {
        std::optional<ReadOnlyFolder> readOnly(std::in_place, saves);
        Preferences preferences(saves);
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::ReadOnly);
        // The folder becomes writable while the preferences are open, so the store that failed at
        // the start must be tried again before they are gone.
        readOnly.reset();
        // Reading works even in a read-only folder: 4 + 1 gives the 5 expected on disk.
        preferences.SetInt("level", preferences.GetInt("level") + 1);
    }
    EXPECT_EQ(Preferences(saves).GetInt("level"), 5);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("saved")));
}

TEST_F(PreferencesTest, ASaveFolderBehindALinkThatLeadsNowhereNamesTheLink) {
    fs::create_directory_symlink(saves / "gone", saves / "link");
    // The second folder lies below the link. Its message has to name the link all the same,
    // because that is what the player must mend.
    for (const fs::path& folder : {saves / "link", saves / "link/quarnel"}) {
        const test::ExpectedErrors errors;
        Preferences preferences(folder);
        preferences.SetInt("level", 1);
        EXPECT_FALSE(preferences.IsSaving());
        const std::string named = fmt::format("{} is a link to {}, which does not exist", (saves / "link").string(),
                                              (saves / "gone").string());
        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr(named))) << folder;
    }
}

TEST_F(PreferencesTest, TheSaveGoesOnlyWhereTheEnvironmentSays) {
    // The value is copied, since the pointer from getenv may no longer hold once the variable is
    // set anew.
    const auto valueOf = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // The environment belongs to the whole process, so both values are kept here and put back at
    // the end for the tests that follow.
    const auto home = valueOf("HOME"), dataHome = valueOf("XDG_DATA_HOME");
    const auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };

    set("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DefaultSaveFolder(), "/data/quarnel");
    set("XDG_DATA_HOME", "relative");
    set("HOME", "/home/player");
    // A relative XDG_DATA_HOME is passed over as if it were not set, and HOME decides.
    EXPECT_EQ(DefaultSaveFolder(), "/home/player/.local/share/quarnel");
    // The cast gives all three entries the type const char*; a bare nullptr would leave the list
    // without a common type.
    for (const char* badHome : {static_cast<const char*>(nullptr), "", "relative"}) {
        set("HOME", badHome);
        set("XDG_DATA_HOME", nullptr);
        // With neither variable usable there is no folder to guess, so the error points to the
        // option that names one.
        EXPECT_THAT([] { DefaultSaveFolder(); }, testing::ThrowsMessage<Error>(HasSubstr("--save-dir")));
    }
    set("HOME", home ? home->c_str() : nullptr);
    set("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
}

TEST_F(PreferencesTest, LeavesTheStoreToTheCheckpointsThatItIsAskedForAndKeepsItsLogSmall) {
    Preferences preferences(saves);
    const auto storeSize = [&] { return fs::file_size(saves / "prefs.db"); };
    const std::string text(1000, 'x');
    const auto writeSome = [&](int count) {
        // The same fifty keys are written over and over, so the data stays small while the log
        // takes in every write.
        for (int index = 0; index < count; ++index)
            preferences.SetText(fmt::format("{}", index % 50), text + fmt::format("{}", index));
    };
    // Creates the table, so that the sizes compared below differ by records alone.
    writeSome(1);
    preferences.Checkpoint();
    const auto before = storeSize();
    writeSome(200);  // Past 16 pages: the commits do not wait for the disk.
    // Commits go to the log, and the store's own file grows only when a checkpoint copies them
    // over.
    EXPECT_EQ(storeSize(), before);
    preferences.Checkpoint();
    EXPECT_GT(storeSize(), before);

    // Without any checkpoint asked for, the log still stays within a few megabytes, and one cuts it back.
    writeSome(6000);
    // 6000 texts of 1000 bytes are already more than 5 MiB, so the log must have been started over
    // on the way.
    EXPECT_LT(fs::file_size(saves / "prefs.db-wal"), 5 * 1024 * 1024);
    preferences.Checkpoint();
    // SQLite rewinds the log at the first write after a checkpoint, so the size is taken after one
    // more write.
    preferences.SetInt("after", 1);
    EXPECT_LT(fs::file_size(saves / "prefs.db-wal"), 256 * 1024);
}

TEST_F(PreferencesTest, TellsTheTrueReasonWhyTheStoreCannotBeWhereItShouldBe) {
    // Makes a folder where the store's file should be.
    fs::create_directories(saves / "folder/prefs.db");
    // Each name is short enough for the file system, but together they pass 600 bytes. The single
    // name of 300 bytes below is refused by the system itself, hence another message for the same
    // trouble.
    const fs::path deep = saves / std::string(200, 'a') / std::string(200, 'b') / std::string(200, 'c');
    struct Case {
        fs::path folder;
        Preferences::Trouble trouble;
        std::string_view message;
    };
    for (const auto& [folder, trouble, message] :
         {Case{saves / "folder", Preferences::Trouble::NotAFile, "is not a file"},
          Case{deep, Preferences::Trouble::PathTooLong, "bytes long"},
          Case{saves / std::string(300, 'n'), Preferences::Trouble::PathTooLong, "File name too long"}}) {
        const test::ExpectedErrors errors;
        Preferences preferences(folder);
        preferences.SetInt("level", 1);
        EXPECT_EQ(preferences.GetTrouble(), trouble) << folder;
        EXPECT_THAT(errors.Messages(), Contains(HasSubstr(message))) << folder;
    }
}

TEST_F(PreferencesTest, NoticesAStoreOrAFolderDeletedWhileTheGameRuns) {
    const test::ExpectedErrors errors;
    const fs::path folder = saves / "saves";
    {
        Preferences preferences(folder);
        preferences.SetInt("level", 1);
        // On Unix an open file that is deleted can still be written, so SQLite would report
        // success for writes that nobody can read again. The loss has to be noticed by looking at
        // the path.
        fs::remove(folder / "prefs.db");
        preferences.SetInt("kills", 2);
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::Gone);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // The store is tried again after a pause.
        preferences.SetInt("kills", 3);
        // The new store is filled from memory: level was written only before the deletion, yet it
        // is in the records at the end.
        EXPECT_TRUE(preferences.IsSaving());

        fs::remove_all(folder);
        // No write comes in between, so the checkpoint itself has to notice that the folder is
        // gone.
        preferences.Checkpoint();
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::Gone);
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        preferences.SetInt("kills", 4);
        EXPECT_EQ(preferences.GetTrouble(), Preferences::Trouble::Gone);  // A folder that was removed stays so.
        EXPECT_FALSE(fs::exists(folder));
        // The folder is back just before the preferences close, and closing writes everything into
        // it, the 4 included.
        fs::create_directory(folder);
    }
    EXPECT_EQ(Preferences(folder).All(), (Preferences::Records{{"kills", 4}, {"level", 1}}));
}

TEST_F(PreferencesTest, PlaysOnFromAStoreThatCannotBeWritten) {
    Preferences(saves).SetInt("level", 4);
    const auto winALevel = [&] {
        Preferences preferences(saves);
        preferences.SetInt("level", preferences.GetInt("level") + 1);
        EXPECT_FALSE(preferences.IsSaving());
        return preferences.GetInt("level");
    };
    const test::ExpectedErrors errors;

    // The comma operator keeps the temporary alive until the whole expression ends, so the trouble
    // covers opening, writing and closing. The 5 is what the game sees in memory.
    EXPECT_EQ((ReadOnlyFolder(saves), winALevel()), 5);
    EXPECT_EQ((FullDisk(), winALevel()), 5);

    // Both games won level 5 and neither could keep it, so the store still holds 4.
    EXPECT_EQ(Preferences(saves).GetInt("level"), 4);
    // Nor can what the store did not take be kept beside it.
    const auto notSavedAndLost = ElementsAre(HasSubstr("Nothing will be saved"), HasSubstr("are lost"));
    // Each game reports twice, once that saving does not work and once, at its end, that changes
    // are lost. The four messages are checked in pairs.
    EXPECT_THAT(std::vector(errors.Messages().begin(), errors.Messages().begin() + 2), notSavedAndLost);
    EXPECT_THAT(std::vector(errors.Messages().begin() + 2, errors.Messages().end()), notSavedAndLost);
}

}  // namespace
}  // namespace engine
