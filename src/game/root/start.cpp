#include "game/root/start.h"

#include "engine/scene/scenes.h"
#include "game/ids/namespace.h"
#include "game/root/game_types.h"

namespace game {

void StartGame() {
    RegisterGame();
    Scenes::Get().LoadNow("scenes/boot");
}

}  // namespace game
