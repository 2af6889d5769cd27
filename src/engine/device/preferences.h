#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/module.h"

namespace engine {

class PreferencesFile;

/// `$XDG_DATA_HOME/quarnel`, or `~/.local/share/quarnel`. Fails when neither variable holds an absolute path.
std::filesystem::path DefaultSaveFolder();

/// Integers, booleans and texts that outlast the run, under any key.
///
/// Reads come from memory. A write is committed before it returns, so it survives the process being killed, unless
/// a Scope is open: then the writes wait for the outermost scope's end and are committed together.
/// Trouble with the disk is logged and never thrown: the game goes on with the values in memory, and what is not
/// saved is tried again with the next commit.
class Preferences : public Module<Preferences> {
public:
    /// Makes the writes of one operation land wholly or not at all. Scopes inside it join it.
    class Scope {
    public:
        explicit Scope(Preferences& preferences) : _preferences(preferences) { ++_preferences._openScopes; }
        Scope(const Scope&) = delete;
        ~Scope() {
            if (--_preferences._openScopes == 0) _preferences.Commit();
        }

    private:
        Preferences& _preferences;
    };

    using Value = std::variant<int, bool, std::string>;
    using Records = std::map<std::string, Value, std::less<>>;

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
    bool IsSaving() const { return !_isFailing; }
    /// Called after each commit that reached the store; for tools that stop the game right there.
    void WatchCommits(std::function<void()> watcher) { _commitWatcher = std::move(watcher); }

private:
    template <class T>
    T GetAs(std::string_view key, T fallback, std::string_view wrongKind);
    void Set(std::string_view key, Value value);
    void Commit();
    std::unique_ptr<PreferencesFile> Reopen() const;

    Records _records;
    std::set<std::string> _unsavedKeys;      ///< What a failed commit leaves is tried again with the next.
    std::filesystem::path _path;             ///< Empty when nothing is kept.
    std::unique_ptr<PreferencesFile> _file;  ///< Null until the store can be written.
    bool _isFailing = false;                 ///< A run of failed commits is reported once.
    std::chrono::steady_clock::time_point _lastAttempt;
    int _openScopes = 0;
    std::function<void()> _commitWatcher;
};

}  // namespace engine
