#include "engine/device/preferences.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/device/preferences_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Access = PreferencesFile::Access;

constexpr std::string_view kFileName = "prefs.db";
/// While the disk is full, a commit is tried again this long after the last one, not with every write.
constexpr auto kRetryPause = std::chrono::seconds(2);

/// The first of "NAME.unreadable-1", "NAME.unreadable-2" ... that is free.
std::string AsideName(std::string_view name, const auto& isTaken) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.unreadable-{}", name, number);
        if (!isTaken(candidate)) return candidate;
    }
}

/// Returns where the store is now. Its log goes first: left behind, it would be applied to the next store.
std::string MoveStoreAside(const fs::path& path) {
    std::string aside = AsideName(path.string(), [](const std::string& name) { return fs::exists(name); });
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    return aside;
}

/// The link, of those on the way to the folder, that leads nowhere; empty when there is none.
fs::path DanglingLinkTo(const fs::path& folder) {
    std::error_code unknown;
    for (fs::path part = folder; part.has_relative_path(); part = part.parent_path()) {
        if (fs::is_symlink(fs::symlink_status(part, unknown)) && !fs::exists(part, unknown) && !unknown) return part;
    }
    return {};
}

/// A link to a folder that is gone would be reported as "File exists".
void CreateFolder(const fs::path& folder) {
    try {
        fs::create_directories(folder);
    } catch (const fs::filesystem_error&) {
        const fs::path link = DanglingLinkTo(folder);
        if (link.empty()) throw;
        std::error_code unknown;
        Fail("{} is a link to {}, which does not exist", link.string(), fs::read_symlink(link, unknown).string());
    }
}

std::unique_ptr<PreferencesFile> OpenOrStartAfresh(const fs::path& path, Preferences::Records& records) {
    CreateFolder(path.parent_path());
    try {
        return std::make_unique<PreferencesFile>(path, Access::ReadWrite, records);
    } catch (const PreferencesFile::Unreadable& error) {
        Log::Error("{} cannot be read ({}); it is kept as {}", path.string(), error.what(), MoveStoreAside(path));
        return std::make_unique<PreferencesFile>(path, Access::ReadWrite, records);
    }
}

/// As much as can be read of a store that cannot be written.
Preferences::Records ReadWithoutWriting(const fs::path& path) {
    for (const Access access : {Access::ReadOnly, Access::ReadOnlyWithoutLog}) {
        try {
            Preferences::Records records;
            const PreferencesFile file(path, access, records);
            return records;
        } catch (const Error&) {
            continue;
        }
    }
    return {};
}

fs::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path DefaultSaveFolder() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "quarnel";
    const fs::path home = FolderFromEnvironment("HOME");
    // Anything else would put the save wherever the game happens to be started from.
    if (!home.is_absolute())
        Fail("neither XDG_DATA_HOME nor HOME names a folder for the save: give one with --save-dir");
    return home / ".local/share/quarnel";
}

Preferences::Preferences(const fs::path& folder) {
    if (folder.empty()) return;
    _path = folder / kFileName;
    try {
        _file = OpenOrStartAfresh(_path, _records);
    } catch (const std::runtime_error& error) {
        Log::Error("Nothing will be saved in {} for now: {}", folder.string(), error.what());
        _records = ReadWithoutWriting(_path);
        _isFailing = true;
        _lastAttempt = std::chrono::steady_clock::now();
    }
}

Preferences::~Preferences() {
    _lastAttempt = {};
    Commit();
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = _records.find(key);
    return found == _records.end() ? nullptr : &found->second;
}

template <class T>
T Preferences::GetAs(std::string_view key, T fallback, std::string_view wrongKind) {
    if (const T* value = std::get_if<T>(Find(key))) return *value;
    MoveAside(key, wrongKind);
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) { return GetAs(key, fallback, "it is not an integer"); }

bool Preferences::GetBool(std::string_view key, bool fallback) { return GetAs(key, fallback, "it is not a boolean"); }

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    return GetAs(key, std::string(fallback), "it is not a text");
}

void Preferences::Set(std::string_view key, Value value) {
    if (const Value* old = Find(key); !old || *old != value) {
        _records.insert_or_assign(std::string(key), std::move(value));
        _unsavedKeys.emplace(key);
    }
    Commit();
}

void Preferences::Remove(std::string_view key) {
    std::string name(key);
    if (_records.erase(name) > 0) _unsavedKeys.insert(std::move(name));
    Commit();
}

void Preferences::MoveAside(std::string_view key, std::string_view reason) {
    if (!Has(key)) return;
    std::string aside = AsideName(key, [this](const std::string& name) { return Has(name); });
    Log::Error(R"(The saved "{}" cannot be read ({}); it is kept as "{}")", key, reason, aside);
    _records.emplace(aside, *Find(key));
    _unsavedKeys.insert(aside);
    Remove(key);
}

/// The store that could not be opened at the start; what it holds is in memory already, with the changes since.
std::unique_ptr<PreferencesFile> Preferences::Reopen() const {
    Records onDisk;
    return std::make_unique<PreferencesFile>(_path, Access::ReadWrite, onDisk);
}

void Preferences::Commit() {
    if (_path.empty() || _unsavedKeys.empty() || _openScopes > 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (_isFailing && now - _lastAttempt < kRetryPause) return;
    _lastAttempt = now;
    try {
        if (!_file) _file = Reopen();
        _file->Write(_records, _unsavedKeys);
        _unsavedKeys.clear();
        if (_isFailing) Log::Info("The game is saved again");
        _isFailing = false;
        if (_commitWatcher) _commitWatcher();
    } catch (const Error& error) {
        if (!_isFailing) Log::Error("The game cannot be saved: {}", error.what());
        _isFailing = true;
    }
}

}  // namespace engine
