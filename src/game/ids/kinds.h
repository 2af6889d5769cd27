#pragma once

#include "game/ids/namespace.h"
#include "korvane/core/type.h"

namespace game {

/// Names a type of gear or a bonus weapon: "Weapons/Pistol".
struct KRStuff : KRKind<KRStuff> {
    using KRKind::KRKind;
};

/// Names a gear slot: "Helmet".
struct KRStuffsGroup : KRKind<KRStuffsGroup> {
    using KRKind::KRKind;
};

/// Names a comrade: "Doc".
struct KRComrade : KRKind<KRComrade> {
    using KRKind::KRKind;
};

/// Names a level: "Level 2".
struct KRLevel : KRKind<KRLevel> {
    using KRKind::KRKind;
};

/// Names a tile of a level's plan, "Rooms/Up Left", or a kind of wall, "Wall With Door".
struct KRTile : KRKind<KRTile> {
    using KRKind::KRKind;
};

/// Names a group of tiles: "Rooms".
struct KRTileGroup : KRKind<KRTileGroup> {
    using KRKind::KRKind;
};

/// Names a product of the shop: "No Ads".
struct KRProduct : KRKind<KRProduct> {
    using KRKind::KRKind;
};

/// Names a reminder: "1 Day".
struct KRNotification : KRKind<KRNotification> {
    using KRKind::KRKind;
};

}  // namespace game
