#include "engine/device/preferences_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <tuple>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A commit reaches the operating system at once, and the disk at the next checkpoint. So a killed process loses
// nothing and a power cut at most the writes since the last checkpoint. Checkpoints wait for the disk, so the game
// asks for them where no frame is timed: at a pause, at a change of scene and at the end. The log is cut back to
// 128 KB after each. Only the first commit after a checkpoint waits for the disk, once, as it writes the log's header
// anew.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_size_limit = 131072;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value))";

/// The columns of the table as `PRAGMA table_info` gives them: name, declared type, not null, place in the key.
constexpr std::tuple<std::string_view, std::string_view, int, int> kColumns[] = {
    {"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 0, 0}};

/// A checkpoint that the game asks for is made once the log holds this much (64 KB), so that a few small commits
/// between two scenes cost the disk nothing.
constexpr int kCheckpointPages = 16;
/// Only a long stretch without a pause or a change of scene has one made within a commit, once the log holds this
/// much (4 MB), so that it never needs much more room than that.
constexpr int kLongestLogPages = 1000;

/// In the order of the alternatives of Preferences::Value.
constexpr std::string_view kKindNames[] = {"integer", "boolean", "text"};

/// Every byte is escaped, so that no folder's name is taken for an option.
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char byte : path.native()) uri += fmt::format("%{:02X}", byte);
    return uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, bytes + sqlite3_column_bytes(row, column)};
}

/// Why an operation that failed with `status` failed, where the fault is not the file's own.
Preferences::Trouble TroubleOf(int status, int systemError) {
    using enum Preferences::Trouble;
    switch (status & 0xFF) {
        case SQLITE_FULL: return DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return HeldByOther;
        case SQLITE_CANTOPEN:
            if (systemError == EISDIR) return NotAFile;
            if (systemError == ENAMETOOLONG) return PathTooLong;
            return ReadOnly;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH: return ReadOnly;
        default: break;
    }
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG) return DiskFull;
    if (systemError == EACCES || systemError == EPERM || systemError == EROFS) return ReadOnly;
    if (systemError == EISDIR || systemError == ENOTDIR) return NotAFile;
    if (systemError == ENAMETOOLONG) return PathTooLong;
    return Other;
}

/// What is not a proper integer or boolean is read as a text, so that nothing is lost.
Preferences::Value ValueAt(sqlite3_stmt* row, int column, std::string_view kind) {
    if (sqlite3_column_type(row, column) == SQLITE_INTEGER) {
        const auto number = sqlite3_column_int64(row, column);
        if (kind == kKindNames[0] && std::in_range<int>(number)) return static_cast<int>(number);
        if (kind == kKindNames[1]) return number != 0;
    }
    return TextAt(row, column);
}

int Bind(sqlite3_stmt* statement, int parameter, int number) { return sqlite3_bind_int(statement, parameter, number); }

int Bind(sqlite3_stmt* statement, int parameter, std::string_view text) {
    return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The reason that the store cannot be at the path, which the store itself would give only as "unable to open".
void CheckPlace(const fs::path& path) {
    using enum Preferences::Trouble;
    std::error_code unknown;
    const fs::file_status status = fs::status(path, unknown);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw PreferencesFile::Refused(fmt::format("{} is not a file", path.string()), NotAFile);
    // The store's log and journal are named for it, with this much more.
    constexpr std::size_t kLongestSuffix = std::string_view("-journal").size();
    const std::size_t length = fs::absolute(path, unknown).native().size();
    const int longest = sqlite3_vfs_find(nullptr)->mxPathname - static_cast<int>(kLongestSuffix);
    if (std::cmp_greater_equal(length, longest)) {
        throw PreferencesFile::Refused(
            fmt::format("its path is {} bytes long, and the store takes fewer than {}", length, longest), PathTooLong);
    }
}

}  // namespace

PreferencesFile::PreferencesFile(const std::filesystem::path& path, Access access, Preferences::Records& records,
                                 std::chrono::milliseconds patience) {
    Open(path, access, patience);
    // Closing merges the log into the file, which must not happen to a damaged one.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity();
    // A store of another shape is refused before anything, even the journal's mode, is written to it.
    const bool isEmpty = !Step(Prepare("SELECT 1 FROM sqlite_schema"));
    if (!isEmpty) CheckLayout();
    records = isEmpty ? Preferences::Records() : ReadAll();
    if (access == Access::ReadWrite) Execute(kSetUp);
    sqlite3_wal_hook(_database.get(), &PreferencesFile::Logged, this);
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferencesFile::Open(const std::filesystem::path& path, Access access, std::chrono::milliseconds patience) {
    if (::access(path.c_str(), R_OK) != 0 && errno == EACCES) throw Unreadable("permission denied");
    CheckPlace(path);

    const std::string uri = FileUri(path) + (access == Access::ReadOnlyWithoutLog ? "?immutable=1" : "");
    const int mode = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &database, mode | SQLITE_OPEN_URI, nullptr);
    _database.reset(database);
    Check(status);
    sqlite3_busy_timeout(database, static_cast<int>(patience.count()));
}

void PreferencesFile::CheckIntegrity() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check) || TextAt(check.get(), 0) != "ok") throw Unreadable("it is damaged");
}

/// A table of another layout, as another version of the game might make, would take writes that it then reads
/// otherwise, or none at all.
void PreferencesFile::CheckLayout() {
    const Statement columns = Prepare("PRAGMA table_info(preferences)");
    int count = 0;
    while (Step(columns)) {
        const auto& [name, type, notNull, key] = kColumns[std::min<std::size_t>(count, std::size(kColumns) - 1)];
        const bool matches = count < std::ssize(kColumns) && TextAt(columns.get(), 1) == name &&
                             TextAt(columns.get(), 2) == type && sqlite3_column_int(columns.get(), 3) == notNull &&
                             sqlite3_column_int(columns.get(), 5) == key;
        if (!matches) throw Unreadable("its table is of another layout");
        ++count;
    }
    if (count != std::ssize(kColumns)) throw Unreadable("its table is of another layout");
}

Preferences::Records PreferencesFile::ReadAll() {
    Preferences::Records records;
    const Statement rows = Prepare("SELECT key, kind, value FROM preferences");
    while (Step(rows)) records.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 2, TextAt(rows.get(), 1)));
    return records;
}

void PreferencesFile::Write(const Preferences::Records& records, const std::set<std::string>& keys,
                            std::chrono::milliseconds patience) {
    sqlite3_busy_timeout(_database.get(), static_cast<int>(patience.count()));
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) records.contains(key) ? Store(key, records.at(key)) : Erase(key);
        Execute("COMMIT");
    } catch (const Error&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PreferencesFile::Checkpoint() {
    if (_logPages < kCheckpointPages) return;
    Check(sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr));
    _logPages = 0;
}

int PreferencesFile::Logged(void* file, sqlite3* database, const char* /*schema*/, int pages) {
    static_cast<PreferencesFile*>(file)->_logPages = pages;
    if (pages >= kLongestLogPages) {
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

bool PreferencesFile::HasMoved() const {
    int hasMoved = 0;
    const int status = sqlite3_file_control(_database.get(), nullptr, SQLITE_FCNTL_HAS_MOVED, &hasMoved);
    return status == SQLITE_OK && hasMoved != 0;
}

void PreferencesFile::Store(std::string_view key, const Preferences::Value& value) {
    const Statement store =
        Prepare("INSERT INTO preferences VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET kind = ?2, value = ?3");
    Check(Bind(store.get(), 1, key));
    Check(Bind(store.get(), 2, kKindNames[value.index()]));
    Check(std::visit([&](const auto& held) { return Bind(store.get(), 3, held); }, value));
    Step(store);
}

void PreferencesFile::Erase(std::string_view key) {
    const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?1");
    Check(Bind(erase.get(), 1, key));
    Step(erase);
}

void PreferencesFile::Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

bool PreferencesFile::Step(const Statement& statement) {
    const int status = sqlite3_step(statement.get());
    Check(status);
    return status == SQLITE_ROW;
}

void PreferencesFile::Check(int status) const {
    // The store does not always keep the system's error of a failed write, but it is still at hand here.
    const int lastSystemError = errno;
    switch (status) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // The statements are fixed, so the tables are not ours.
            throw Unreadable(sqlite3_errmsg(_database.get()));
        default:
            throw Refused(sqlite3_errmsg(_database.get()),
                          TroubleOf(status, _database && sqlite3_system_errno(_database.get()) != 0
                                                ? sqlite3_system_errno(_database.get())
                                                : lastSystemError));
    }
}

void PreferencesFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void PreferencesFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace engine
