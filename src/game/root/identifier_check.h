#pragma once

namespace game {

/// Throws a ContentError that names each identifier that the code or a graph uses and that has no data behind it:
/// a prefab without a pooled template, an item, sound, effect or vibration tag without its record, a screen without
/// a screen object in the context scene, a button that no screen carries, a level or scene without a scene file,
/// a product or comrade without its data. It needs the content loaded while the identifier catalog kept its uses.
void CheckIdentifiers();

/// Throws a ContentError that names, where it was written, each text of a database that the game follows to a record
/// of another that is not there: a wave's enemy without its record in databases/enemies, an enemy without its drop
/// record in databases/stuffs; and each enemy record whose template carries another tag than the record's.
void CheckCrossReferences();

}  // namespace game
