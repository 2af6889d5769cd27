#pragma once

namespace game {

/// Throws a ContentError that names each identifier that the code or a graph uses and that has no data behind it:
/// a prefab without a pooled template, an item, sound, effect or vibration tag without its record, a screen without
/// a screen object in the context scene, a button that no screen carries, a level or scene without a scene file,
/// a product or comrade without its data. It needs the content loaded while the identifier catalog kept its uses.
void CheckIdentifiers();

}  // namespace game
