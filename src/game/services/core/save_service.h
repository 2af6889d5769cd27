#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/type_of.h"
#include "engine/core/error.h"
#include "engine/device/preferences.h"
#include "game/ids/namespace.h"
#include "korvane/core/service.h"

namespace game {

class SavedValue;

/// No saved count, level, price or index of the game comes near this, so a larger whole number is refused when it is
/// read, and a sum of many such values stays an int.
constexpr int kLargestSavedNumber = 100'000'000;

/// The player's progress, by key. Integers, booleans and texts are stored as they are; anything else as JSON text.
///
///     _record = _saves->Load<WalletRecord>(kSaveKey);
///     _saves->Save(kSaveKey, _record);
class ISaveService : public IKRService {
public:
    using SaveScope = Preferences::Scope;

    /// The saved values that outlive the service, in the services made before it, no longer follow it.
    ~ISaveService() override;

    /// What is saved while it lives lands wholly or not at all, when the outermost scope ends. Open one around each
    /// operation that saves more than one key.
    [[nodiscard]] SaveScope OpenScope() { return SaveScope(Store()); }
    /// False while progress cannot be saved, as on a full disk.
    bool IsSaving() const { return Store().IsSaving(); }
    /// What keeps progress from being saved.
    Preferences::Trouble GetTrouble() const { return Store().GetTrouble(); }
    /// The start took in what the last game could not save as it ended.
    bool HasTakenInUnsaved() const { return Store().HasTakenInUnsaved(); }
    /// How many saved records, or whole saves, could not be read and were set aside since the start.
    int GetSetAsideCount() const { return Store().GetSetAsideCount(); }

    /// After an operation's scope was left by an exception and took its writes back: their keys. Whoever keeps a
    /// copy of those records in memory reads them again, so that memory agrees with the store.
    Signal<Preferences::Keys>& Restored() { return Store().Restored; }

    bool Has(std::string_view key) const { return Store().Has(key); }
    void Remove(std::string_view key) { Store().Remove(key); }

    /// An absent key gives the default. So does a value that cannot be read, which is reported and kept under another
    /// key. An identifier that the content no longer has reads as absent, and its entry in a map is left out.
    template <class T>
    T Load(std::string_view key, T defaultValue = {}) {
        if constexpr (std::is_same_v<T, bool>) {
            return Store().GetBool(key, defaultValue);
        } else if constexpr (std::is_same_v<T, int>) {
            return LoadInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Store().GetText(key, defaultValue);
        } else {
            T record{};
            return ReadRecord(key, TypeOf<T>(), &record) ? std::move(record) : std::move(defaultValue);
        }
    }

    /// It is on the disk when this returns, or when the open scope ends.
    template <class T>
    void Save(std::string_view key, const T& value) {
        Write(key, AsStored(value));
    }

    /// Integers, booleans and texts as they are; anything else as JSON text.
    template <class T>
    static Preferences::Value AsStored(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
            return value;
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return ToJson(value).Dump();
        }
    }

    /// Tells of something done, in a save scope of its own: a notice that fails is logged, and what its listeners
    /// wrote is taken back, while the operation that it tells of stands.
    template <class Notice>
    void Announce(std::string_view what, Notice&& notice) {
        Guarded(what, [&] {
            const SaveScope scope = OpenScope();
            std::forward<Notice>(notice)();
        });
    }

    /// Every saved value's copy in memory, by key, in the form that the store holds it. With the store's own records,
    /// the whole of the player's progress.
    std::map<std::string, Preferences::Value, std::less<>> Copies() const;

    /// For a value that loads but makes no sense to its owner: reports it and keeps it under another key.
    void Reject(std::string_view key, std::string_view reason) { Store().MoveAside(key, reason); }

private:
    friend class SavedValue;

    virtual Preferences& Store() const = 0;
    void Write(std::string_view key, const Preferences::Value& value);
    /// After a failed operation: every saved value reads its copy again.
    void Reread();

    /// A number out of range, such as the largest int, is refused: counts and levels are added to and compared.
    int LoadInt(std::string_view key, int defaultValue);
    bool ReadRecord(std::string_view key, const Type& type, void* record);

    std::vector<SavedValue*> _saved;  ///< In the order that they were loaded.
    bool _isFollowingStore = false;
};

class SaveService final : public ISaveService {
    Preferences& Store() const override { return Preferences::Get(); }
};

}  // namespace game
