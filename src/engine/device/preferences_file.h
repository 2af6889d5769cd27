#pragma once

#include "engine/device/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite database behind the preferences. Every failure is thrown as an Error.
class PreferencesFile {
public:
    /// The fault is the file's own, not that of its folder, of the disk or of another process.
    struct Unreadable : Error {
        using Error::Error;
    };

    /// The store cannot be written for now, for a reason of the disk, the folder or another program.
    struct Refused : Error {
        Refused(const std::string& message, Preferences::Trouble trouble) : Error(message), trouble(trouble) {}
        Preferences::Trouble trouble;
    };

    enum class Access {
        ReadWrite,
        ReadOnly,
        ReadOnlyWithoutLog,  ///< For a folder in which not even the write-ahead log's files can be made.
    };

    /// Opens the file and replaces `records` by what it holds. Waits at most `patience` for another program that
    /// holds the store.
    PreferencesFile(const std::filesystem::path& path, Access access, Preferences::Records& records,
                    std::chrono::milliseconds patience);

    /// Makes the file agree with `records` under all of the keys, or else under none. Waits at most `patience` for
    /// another program that holds the store.
    void Write(const Preferences::Records& records, const std::set<std::string>& keys,
               std::chrono::milliseconds patience);

    /// Merges the log into the store, as far as no reader keeps it from doing so, once it holds more than a few
    /// commits; waits for nobody.
    void Checkpoint();
    /// The file at the path is no longer this one: it, or its folder, was deleted, moved or replaced.
    bool HasMoved() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open(const std::filesystem::path& path, Access access, std::chrono::milliseconds patience);
    void CheckIntegrity();
    void CheckLayout();
    Preferences::Records ReadAll();
    void Store(std::string_view key, const Preferences::Value& value);
    void Erase(std::string_view key);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    /// Returns whether there is a row to read.
    bool Step(const Statement& statement);
    void Check(int status) const;

    /// After each commit, with the pages that the log holds.
    static int Logged(void* file, sqlite3* database, const char* schema, int pages);

    std::unique_ptr<sqlite3, Closer> _database;
    int _logPages = 0;  ///< Since the last checkpoint.
};

}  // namespace engine
