#include "engine/device/preferences.h"

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"
#include "engine/device/preferences_file.h"
#include "engine/device/preferences_unsaved.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Access = PreferencesFile::Access;

constexpr std::string_view kFileName = "prefs.db";
/// Beside the store: what it could not take as the last game ended.
constexpr std::string_view kUnsavedFileName = "prefs.unsaved";
/// While the store cannot be written, a commit is tried again this long after the last one ended, not with every
/// write.
constexpr auto kRetryPause = std::chrono::seconds(2);
/// How long opening the store, or a commit, waits for another program that holds it: a frame must not wait for it,
/// nor the start, which the player waits for as well. A program that holds the store for longer only delays the save.
constexpr auto kFramePatience = std::chrono::milliseconds(5);
/// The last commit, as the game ends, waits longer, for a program that holds the store only for a moment. What it
/// cannot write then is kept beside the store.
constexpr auto kClosingPatience = std::chrono::milliseconds(500);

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

std::unique_ptr<PreferencesFile> OpenOrStartAfresh(const fs::path& path, Preferences::Records& records,
                                                   int& setAsideCount) {
    CreateFolder(path.parent_path());
    try {
        return std::make_unique<PreferencesFile>(path, Access::ReadWrite, records, kFramePatience);
    } catch (const PreferencesFile::Unreadable& error) {
        Log::Error("{} cannot be read ({}); it is kept as {}", path.string(), error.what(), MoveStoreAside(path));
        ++setAsideCount;
        return std::make_unique<PreferencesFile>(path, Access::ReadWrite, records, kFramePatience);
    }
}

/// As much as can be read of a store that cannot be written.
Preferences::Records ReadWithoutWriting(const fs::path& path) {
    for (const Access access : {Access::ReadOnly, Access::ReadOnlyWithoutLog}) {
        try {
            Preferences::Records records;
            const PreferencesFile file(path, access, records, kFramePatience);
            return records;
        } catch (const Error&) {
            continue;
        }
    }
    return {};
}

void Apply(std::vector<UnsavedChange> changes, Preferences::Records& records) {
    for (UnsavedChange& change : changes) {
        if (change.value) {
            records.insert_or_assign(std::move(change.key), std::move(*change.value));
        } else {
            records.erase(change.key);
        }
    }
}

Preferences::Trouble TroubleOf(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const PreferencesFile::Refused*>(&error)) return refused->trouble;
    if (const auto* system = dynamic_cast<const fs::filesystem_error*>(&error)) {
        const auto code = system->code();
        if (code == std::errc::no_space_on_device || code == std::errc::file_too_large)
            return Preferences::Trouble::DiskFull;
        if (code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
            code == std::errc::operation_not_permitted)
            return Preferences::Trouble::ReadOnly;
        if (code == std::errc::filename_too_long) return Preferences::Trouble::PathTooLong;
        if (code == std::errc::not_a_directory) return Preferences::Trouble::NotAFile;
    }
    return Preferences::Trouble::Other;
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

Preferences::Records Preferences::ReadSaved(const fs::path& folder) {
    Records records = ReadWithoutWriting(folder / kFileName);
    std::error_code unknown;
    try {
        if (const fs::path unsaved = folder / kUnsavedFileName; fs::exists(unsaved, unknown))
            Apply(ReadUnsaved(unsaved), records);
    } catch (const std::runtime_error&) {
        // The game that starts on the folder sets it aside and says why.
    }
    return records;
}

Preferences::Preferences(const fs::path& folder) {
    if (folder.empty()) return;
    _path = folder / kFileName;
    try {
        _file = OpenOrStartAfresh(_path, _records, _setAsideCount);
    } catch (const std::runtime_error& error) {
        Log::Error("Nothing will be saved in {} for now: {}", folder.string(), error.what());
        _records = ReadWithoutWriting(_path);
        _trouble = TroubleOf(error);
        _lastAttempt = std::chrono::steady_clock::now();
    }
    TakeInUnsaved();
}

Preferences::~Preferences() {
    _lastAttempt = {};
    Commit(kClosingPatience);
    if (!_path.empty() && !_unsavedKeys.empty()) KeepUnsaved();
}

fs::path Preferences::UnsavedPath() const { return _path.parent_path() / kUnsavedFileName; }

void Preferences::KeepUnsaved() {
    const fs::path file = UnsavedPath();
    try {
        WriteUnsaved(file, _records, _unsavedKeys);
        Log::Warning("{} changes could not be saved as the game ended; they are kept in {} for the next start",
                     _unsavedKeys.size(), file.string());
    } catch (const std::exception& error) {
        Log::Error("{} changes could not be saved as the game ended, and are lost: {}", _unsavedKeys.size(),
                   error.what());
    }
}

/// Whatever reads the records next finds them as the last game left them.
void Preferences::TakeInUnsaved() {
    const fs::path file = UnsavedPath();
    std::error_code unknown;
    if (!fs::exists(file, unknown)) return;
    try {
        for (UnsavedChange& change : ReadUnsaved(file)) Write(change.key, std::move(change.value));
    } catch (const std::runtime_error& error) {
        const std::string aside = AsideName(file.string(), [](const std::string& name) { return fs::exists(name); });
        fs::rename(file, aside, unknown);
        Log::Error("{} cannot be read ({}); it is kept as {}", file.string(), error.what(), aside);
        ++_setAsideCount;
        return;
    }
    Log::Warning("What could not be saved as the last game ended is taken from {}", file.string());
    _hasTakenInUnsaved = _isUnsavedFileTaken = true;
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
    if (const Value* old = Find(key); !old || *old != value) Write(key, std::move(value));
    Commit();
}

void Preferences::Remove(std::string_view key) {
    if (Has(key)) Write(key, std::nullopt);
    Commit();
}

void Preferences::Write(std::string_view key, std::optional<Value> value) {
    const auto found = _records.find(key);
    if (_openScopes > 0) {
        _journal.push_back({std::string(key), found == _records.end() ? std::nullopt : std::optional(found->second)});
    }
    if (value) {
        _records.insert_or_assign(std::string(key), std::move(*value));
    } else if (found != _records.end()) {
        _records.erase(found);
    }
    _unsavedKeys.emplace(key);
}

void Preferences::MoveAside(std::string_view key, std::string_view reason) {
    if (!Has(key)) return;
    std::string aside = AsideName(key, [this](const std::string& name) { return Has(name); });
    Log::Error(R"(The saved "{}" cannot be read ({}); it is kept as "{}")", key, reason, aside);
    ++_setAsideCount;
    Write(aside, *Find(key));
    Write(key, std::nullopt);
    Commit();
}

std::size_t Preferences::OpenScope() {
    ++_openScopes;
    return _journal.size();
}

void Preferences::CloseScope(std::size_t journalMark, bool isFailed) {
    if (isFailed) TakeBack(journalMark);
    if (--_openScopes > 0) return;
    _journal.clear();
    Commit();
}

/// Runs while an exception unwinds, so nothing may leave it.
void Preferences::TakeBack(std::size_t journalMark) {
    Keys keys;
    while (_journal.size() > journalMark) {
        Undo& undo = _journal.back();
        if (undo.before) {
            _records.insert_or_assign(undo.key, std::move(*undo.before));
        } else {
            _records.erase(undo.key);
        }
        keys.insert(std::move(undo.key));
        _journal.pop_back();
    }
    // Raised even when no write went back: a copy in memory may have changed before it was written.
    Guarded("A listener of restored saves", [&] { Restored.Raise(keys); });
}

/// The store that could not be opened at the start, or that was moved; what it holds is in memory already, with the
/// changes since. A folder that is gone is not made again: the player may have removed it on purpose.
std::unique_ptr<PreferencesFile> Preferences::Reopen(std::chrono::milliseconds patience) const {
    if (std::error_code unknown; !fs::is_directory(_path.parent_path(), unknown)) {
        throw PreferencesFile::Refused(fmt::format("{} is gone", _path.parent_path().string()), Trouble::Gone);
    }
    Records onDisk;
    return std::make_unique<PreferencesFile>(_path, Access::ReadWrite, onDisk, patience);
}

void Preferences::Commit() { Commit(kFramePatience); }

void Preferences::Commit(std::chrono::milliseconds patience) {
    if (_path.empty() || _unsavedKeys.empty() || _openScopes > 0) return;
    if (!IsSaving() && std::chrono::steady_clock::now() - _lastAttempt < kRetryPause) return;
    try {
        if (!_file) _file = Reopen(patience);
        _file->Write(_records, _unsavedKeys, patience);
        Committed();
    } catch (const Error& error) {
        if (IsSaving()) Log::Error("The game cannot be saved: {}", error.what());
        _trouble = TroubleOf(error);
    } catch (const fs::filesystem_error& error) {
        if (IsSaving()) Log::Error("The game cannot be saved: {}", error.what());
        _trouble = TroubleOf(error);
    }
    _lastAttempt = std::chrono::steady_clock::now();
}

void Preferences::Committed() {
    if (_file->HasMoved()) return NoticeMoved();
    _unsavedKeys.clear();
    _isCheckpointDue = true;
    if (!IsSaving()) Log::Info("The game is saved again");
    _trouble = Trouble::None;
    if (std::exchange(_isUnsavedFileTaken, false)) {
        std::error_code unknown;
        fs::remove(UnsavedPath(), unknown);
    }
    if (_commitWatcher) _commitWatcher();
}

void Preferences::NoticeMoved() {
    if (IsSaving()) Log::Error("The game cannot be saved: {} has been deleted or moved", _path.string());
    _trouble = Trouble::Gone;
    _file.reset();
    for (const auto& [key, value] : _records) _unsavedKeys.insert(key);
}

void Preferences::Checkpoint() {
    if (!_file || !std::exchange(_isCheckpointDue, false)) return;
    if (_file->HasMoved()) return NoticeMoved();
    try {
        _file->Checkpoint();
    } catch (const Error&) {
        _isCheckpointDue = true;  // The next commit reports what is wrong with the disk.
    }
}

}  // namespace engine
