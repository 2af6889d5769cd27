#pragma once

#include "engine/device/preferences.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/services/level/item_service.h"
#include "korvane/events/events_service.h"

namespace game {

/// For the services that keep the player's progress.
class MetaTest : public GameTest {
protected:
    static constexpr KRTag kCash = KRTags::Items__Cash;
    static constexpr KRTag kGem = KRTags::Items__Gem;

    static IItemService<int>& Wallet() { return Get<IItemService<int>>(); }
    static void SetWallet(const KRTag& item, int count) { Wallet().Add(item, count - Wallet().Get(item)); }

    static std::string Saved(std::string_view key) { return Preferences::Get().GetText(key); }
    static void Overwrite(std::string_view key, std::string_view text) { Preferences::Get().SetText(key, text); }

    /// Those files replace the content's until the next restart.
    void RestartOn(std::initializer_list<std::pair<std::string, std::string_view>> files) {
        Restart([&] {
            for (const auto& [key, text] : files) Provide(key, text);
        });
    }

    /// Lets the local kit's full-screen ad play to its end.
    void WatchAd() { RunSeconds(2.5f); }

    /// From now until the next restart, each call or broadcast appends `word` to `_heard`.
    template <class... Args>
    void Hear(Signal<Args...>& signal, std::string word) {
        signal.Subscribe(_listener, Noting(std::move(word)));
    }
    void Hear(const KREvent& event, std::string word) {
        Get<IKREventsService>().AddListener(event, _listener, [this, word] { _heard.push_back(word); });
    }
    std::function<void()> Noting(std::string word) {
        return [this, word] { _heard.push_back(word); };
    }

    Object _listener;
    std::vector<std::string> _heard;
};

}  // namespace game
