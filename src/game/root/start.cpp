/*
 * Loads the game's content and then the boot scene, with debug mode switched off before either of
 * them.
 */
#include "game/root/start.h"

#include "engine/scene/scenes.h"
#include "game/ids/namespace.h"
#include "game/root/content_check.h"
#include "korvane/core/debug.h"

namespace game {

void StartGame() {
    KRDebug::SetDebug(false);
    LoadGameContent();
    StartLoadedGame();
}

void StartLoadedGame() {
    KRDebug::SetDebug(false);
    Scenes::Get().LoadNow(kBootScene);
}

}  // namespace game
