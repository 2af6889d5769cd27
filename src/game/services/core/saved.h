#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "game/services/core/save_service.h"

namespace game {

/// What the save service needs of every saved value, whatever its type.
class SavedValue {
public:
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

    const std::string& Key() const { return _key; }
    /// The copy in memory, in the form that the store holds it.
    virtual Preferences::Value Stored() const = 0;

protected:
    explicit SavedValue(std::string key) : _key(std::move(key)) {}
    SavedValue(SavedValue&& other) noexcept;
    ~SavedValue();

    void Attach(ISaveService& saves);
    /// Fails, naming the key, before the value was loaded.
    ISaveService& Saves() const;

private:
    friend class ISaveService;
    /// Reads the copy again from the store.
    virtual void Reread() = 0;

    std::string _key;
    ISaveService* _saves = nullptr;
};

/// The one copy in memory of a saved value, kept in step with the store. Reads come from the copy; every change is
/// saved as it is made, so outside a save scope the copy and the store always agree. When a scope that an exception
/// leaves takes its writes back, every saved value reads itself again from the store, so that no service can keep
/// what was undone.
///
///     Saved<Switches> _settings{"Settings"};
///     void Init() override { _settings.Load(*_saves); }
///     _settings.Change([&](Switches& settings) { settings.Music = state; });
template <class T>
class Saved final : public SavedValue {
public:
    explicit Saved(std::string key, T fallback = {}) : SavedValue(std::move(key)), _fallback(std::move(fallback)) {}
    Saved(Saved&&) noexcept = default;

    /// Reads the store; an absent or unreadable value gives the fallback. From now on this value follows the store.
    void Load(ISaveService& saves) {
        Attach(saves);
        _value = saves.Load(Key(), _fallback);
    }
    void Load(ISaveService& saves, T fallback) {
        _fallback = std::move(fallback);
        Load(saves);
    }

    const T& Get() const { return _value; }
    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

    void Set(T value) {
        _value = std::move(value);
        Save();
    }

    /// Changes the copy and saves it. A change that fails midway leaves the copy as it was.
    template <class Step>
    void Change(Step&& change) {
        T changed = _value;
        std::forward<Step>(change)(changed);
        Set(std::move(changed));
    }

    /// Writes the copy as it stands, for an owner that changed it in place through `Edit`.
    void Save() { Saves().Save(Key(), _value); }
    /// For owners that hand parts of the copy to others, who change them and then call `Save`.
    T& Edit() { return _value; }

    /// Called after the copy was read again because a failed operation took its writes back.
    void OnRestored(std::function<void()> reread) { _reread = std::move(reread); }

private:
    void Reread() override {
        _value = Saves().Load(Key(), _fallback);
        if (_reread) _reread();
    }
    Preferences::Value Stored() const override { return ISaveService::AsStored(_value); }

    T _fallback;
    T _value{_fallback};
    std::function<void()> _reread;
};

}  // namespace game
