/*
 * Gives tests a running root, with its services at hand as references, and a log of words that
 * shows in which order signals came. Members are initialized in the order of their declaration,
 * and the code depends on it: _root has to start before the references below it can be taken from
 * the container. Taking the notes also empties them, so a check sees just what came since the last
 * one.
 */
#pragma once

#include "korvane/events/events_service.h"
#include "korvane/korvane_test.h"
#include "korvane/scenes/scenes_service.h"
#include "korvane/ui/ui_service.h"

namespace korvane {

/// A started root with the events, screens and scenes services, on the databases in tests/fixtures/korvane.
class ServicesTest : public KorvaneTest {
protected:
    static constexpr KREvent kStart{Identifier::Literal{"start", "Game/Start"}};
    static constexpr KREvent kWon{Identifier::Literal{"won", "Game/Won"}};
    static constexpr KRScreen kLobby{Identifier::Literal{"lobby", "Screens/Lobby"}};
    static constexpr KRScreen kShop{Identifier::Literal{"shop", "Screens/Shop"}};
    static constexpr KRButton kPlay{Identifier::Literal{"play", "Screens/Lobby/Play"}};
    static constexpr KRScene kYard{Identifier::Literal{"yard", "Levels/Yard"}};
    static constexpr KRScene kCellar{Identifier::Literal{"cellar", "Levels/Cellar"}};

    /// Notes each raising of the signal as the word.
    void Note(auto& signal, std::string word) {
        // The word is captured by value because the subscription outlives this call. The space
        // after it keeps neighbouring words apart in the comparisons.
        signal.Subscribe(_listener, [this, word] { _notes += word + ' '; });
    }
    std::string TakeNotes() { return std::exchange(_notes, ""); }

    Root& _root = Start([](IKRContainer& container) {
        for (const char* key : {"korvane/events", "korvane/ui", "korvane/scenes"}) {
            container.Bind(Database(Assets::Get().Load<KRDatabase>(key)));
        }
        container.Create<IKREventsService, KREventsService>();
        container.Create<IKRScenesService, KRScenesService>();
        container.Create<IKRUIService, KRUIService>();
    });
    IKREventsService& _events = Container().Require<IKREventsService>();
    IKRScenesService& _scenes = Container().Require<IKRScenesService>();
    IKRUIService& _ui = Container().Require<IKRUIService>();

    // Owns the subscriptions made through Note; a test can end it early to stop listening.
    Scope _listener;
    std::string _notes;
};

}  // namespace korvane
