#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/signal.h"

namespace engine {

class PreferencesFile;

/// `$XDG_DATA_HOME/quarnel`, or `~/.local/share/quarnel`. Fails when neither variable holds an absolute path.
std::filesystem::path DefaultSaveFolder();

/// Integers, booleans and texts that outlast the run, under any key.
///
/// Reads come from memory. A write is committed before it returns, so it survives the process being killed, unless
/// a Scope is open: then the writes wait for the outermost scope's end and are committed together.
/// Trouble with the disk is logged and never thrown: the game goes on with the values in memory, and what is not
/// saved is tried again after a pause. Neither opening the store nor a commit waits more than a few milliseconds for
/// another program. What the
/// store cannot take as the game ends is kept in a file beside it, written whole, which the next start takes in.
class Preferences : public Module<Preferences> {
public:
    /// Makes the writes of one operation land wholly or not at all. Scopes inside it join it. A scope that an
    /// exception leaves takes back the writes made within it, and raises Restored.
    class Scope {
    public:
        explicit Scope(Preferences& preferences)
            : _preferences(preferences),
              _journalMark(preferences.OpenScope()),
              _exceptions(std::uncaught_exceptions()) {}
        Scope(const Scope&) = delete;
        ~Scope() { _preferences.CloseScope(_journalMark, std::uncaught_exceptions() > _exceptions); }

    private:
        Preferences& _preferences;
        std::size_t _journalMark;
        int _exceptions;
    };

    using Value = std::variant<int, bool, std::string>;
    using Records = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// What keeps the latest commit from the disk.
    enum class Trouble {
        None,
        DiskFull,
        ReadOnly,     ///< The folder or the store cannot be written.
        HeldByOther,  ///< Another program holds the store.
        NotAFile,     ///< Something other than a file, such as a folder, has the store's name.
        PathTooLong,  ///< The store's path is longer than the store can take.
        Gone,         ///< The store, or its folder, was deleted or moved while the game ran.
        Other,
    };

    /// Keeps `prefs.db` in the folder, making both if need be. With an empty path nothing is kept.
    explicit Preferences(const std::filesystem::path& folder = {});
    ~Preferences();

    bool Has(std::string_view key) const { return _records.contains(key); }
    /// The value, of whatever kind; null when the key is absent. Valid until that key is written.
    const Value* Find(std::string_view key) const;
    /// Everything, in the order of the keys.
    const Records& All() const { return _records; }

    /// An absent key gives the fallback. So does a value of another kind, which is moved aside.
    int GetInt(std::string_view key, int fallback = 0);
    bool GetBool(std::string_view key, bool fallback = false);
    std::string GetText(std::string_view key, std::string_view fallback = {});

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Remove(std::string_view key);

    /// Keeps a record that cannot be read from being overwritten: moves it to "KEY.unreadable-N" and logs an error
    /// that tells the reason.
    void MoveAside(std::string_view key, std::string_view reason);

    /// False while the latest commit failed, as on a full disk, and when the store could not be opened for writing.
    bool IsSaving() const { return _trouble == Trouble::None; }
    /// Why it is not saving.
    Trouble GetTrouble() const { return _trouble; }
    /// How many records, and whole stores or kept files, that could not be read have been set aside since the start.
    int GetSetAsideCount() const { return _setAsideCount; }
    /// The start took in what the store could not take as the last game ended.
    bool HasTakenInUnsaved() const { return _hasTakenInUnsaved; }

    /// What is saved in the folder, with what the last game could not save as it ended, without changing anything
    /// there. Empty where nothing can be read.
    static Records ReadSaved(const std::filesystem::path& folder);

    /// Merges the store's log into the store, which waits for the disk: for moments that no frame's pace depends
    /// on, such as a pause or a change of scene. Waits for no other program.
    void Checkpoint();

    /// Called after each commit that reached the store; for tools that stop the game right there.
    void WatchCommits(std::function<void()> watcher) { _commitWatcher = std::move(watcher); }

    /// After a scope left by an exception took its writes back: the keys whose values went back, so that whoever
    /// keeps a copy in memory can read it again. Raised for every such scope, even one that wrote nothing.
    Signal<Keys> Restored;

private:
    /// What a key held before a write within an open scope; empty when it was absent.
    struct Undo {
        std::string key;
        std::optional<Value> before;
    };

    template <class T>
    T GetAs(std::string_view key, T fallback, std::string_view wrongKind);
    void Set(std::string_view key, Value value);
    /// Changes memory only; `value` empty removes the key.
    void Write(std::string_view key, std::optional<Value> value);
    std::size_t OpenScope();
    void CloseScope(std::size_t journalMark, bool isFailed);
    void TakeBack(std::size_t journalMark);
    void Commit(std::chrono::milliseconds patience);
    void Commit();
    /// After a commit that reached the store.
    void Committed();
    std::unique_ptr<PreferencesFile> Reopen(std::chrono::milliseconds patience) const;
    /// What the store could not take, as the game ends.
    void KeepUnsaved();
    void TakeInUnsaved();
    std::filesystem::path UnsavedPath() const;
    /// The store is no longer at its path: all of it is saved anew wherever the path leads once it can be.
    void NoticeMoved();

    Records _records;
    std::set<std::string> _unsavedKeys;      ///< What a failed commit leaves is tried again later.
    std::filesystem::path _path;             ///< Empty when nothing is kept.
    std::unique_ptr<PreferencesFile> _file;  ///< Null until the store can be written.
    Trouble _trouble = Trouble::None;        ///< A run of failed commits is reported once.
    std::chrono::steady_clock::time_point _lastAttempt;
    int _openScopes = 0;
    std::vector<Undo> _journal;  ///< The writes of the open scopes, oldest first.
    std::function<void()> _commitWatcher;
    bool _hasTakenInUnsaved = false;
    bool _isUnsavedFileTaken = false;  ///< It goes once what it held is in the store.
    bool _isCheckpointDue = false;     ///< Something was committed since the last checkpoint.
    int _setAsideCount = 0;
};

}  // namespace engine
