/*
 * Compares the gear listed in two databases with the player template and the pickup template, and
 * gathers every mismatch before throwing. CheckGearLooks reads the four documents, indexes the
 * player's figures and the pickup's entries by gear path, then walks the gear types and looks each
 * up in both indexes. The paths, such as "Weapons/SMG", are the keys that join all of it, and must
 * match exactly. The helpers hold pointers into the parsed documents so that a fault can say where
 * it was written, so those documents must outlive everything built from them.
 */
#include "game/root/gear_check.h"

#include <vector>

#include "engine/assets/content_files.h"
#include "engine/assets/reader.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ordered_set.h"
#include "game/ids/namespace.h"

namespace game {
namespace {

constexpr const char* kPlayer = "templates/player";
constexpr const char* kPickup = "templates/pickups/gear";

/// The items of a list, where they are written; none for anything else.
const std::vector<Json>& ItemsOf(const Json* list) {
    // Static, because the function returns a reference, which must stay valid after the call.
    static const std::vector<Json> kNone;
    return list && list->IsArray() ? list->Items() : kNone;
}

/// A type of gear as its database writes it: "Weapons/SMG", and where.
struct GearType {
    std::string path;
    // Points into the parsed database, which has to stay alive and unchanged while the type is in
    // use.
    const Json* record;
    bool drops;  ///< Bonus gear is lent, and never lies on the ground.
};

// Groups or records without a usable text name are skipped without a fault. A group named
// "Weapons" with a record named "SMG" gives the path "Weapons/SMG".
std::vector<GearType> GearTypesOf(const Json& database, bool drops) {
    std::vector<GearType> types;
    const Json* groups = database.IsObject() ? database.Find("groups") : nullptr;
    for (const Json& group : ItemsOf(groups)) {
        // The group's name is read from "name", and from "group" only when "name" is absent. A
        // "name" that is present but is not text does not fall back: the group is skipped.
        const Json* name = group.IsObject() ? group.Find(group.Find("name") ? "name" : "group") : nullptr;
        const Json* stuffs = group.IsObject() ? group.Find("stuffs") : nullptr;
        if (!name || !name->IsString()) continue;
        for (const Json& record : ItemsOf(stuffs)) {
            const Json* own = record.IsObject() ? record.Find("name") : nullptr;
            if (own && own->IsString()) types.push_back({name->AsString() + "/" + own->AsString(), &record, drops});
        }
    }
    return types;
}

/// An object of the player that shows a type of gear.
struct Figure {
    std::string name;
    const Json* stuff;  ///< Where its `Stuff` is written.
};
using Figures = OrderedMap<std::string, std::vector<Figure>>;

/// Every object of the tree, however deep, that shows a type of gear, by that type.
void CollectFigures(const Json& object, const std::string& name, Figures& figures) {
    if (!object.IsObject()) return;
    const Json* stuff = Follow(&object, {"components", "_StuffRef", "Stuff"});
    // Both components are needed: an object that refers to gear but has no `_StuffVisual` does not
    // count as a figure.
    if (stuff && stuff->IsString() && Follow(&object, {"components", "_StuffVisual"})) {
        // Figures of the same gear pile up under one key instead of replacing each other, which is
        // how duplicates are found later.
        figures[stuff->AsString()].push_back({name, stuff});
    }
    const Json* children = object.Find("children");
    if (!children) return;
    // Children may be written as a list, where each carries its own "name", or as an object, where
    // the key is the name. A listed child without a text name gets an empty one, and its own
    // children are still searched.
    if (children->IsArray()) {
        for (const Json& child : children->Items()) {
            const Json* own = child.IsObject() ? child.Find("name") : nullptr;
            CollectFigures(child, own && own->IsString() ? own->AsString() : "", figures);
        }
    } else if (children->IsObject()) {
        for (const auto& [key, child] : children->Members()) CollectFigures(child, key, figures);
    }
}

/// The pickup's entries for each type, where each is written.
OrderedMap<std::string, const Json*> PickupLooks(const Json& pickup) {
    OrderedMap<std::string, const Json*> looks;
    const Json* visuals = Follow(&pickup, {"components", "_StuffGraphicData", "Visuals"});
    for (const Json& entry : ItemsOf(visuals)) {
        const Json* stuff = entry.IsObject() ? entry.Find("stuff") : nullptr;
        // The first entry for a type is kept and later ones are ignored, so a repeated look is not
        // a fault.
        if (stuff && stuff->IsString() && !looks.Contains(stuff->AsString())) looks.Add(stuff->AsString(), &entry);
    }
    return looks;
}

/// A figure is named after its gear: of two that show one type, the other is the copy that kept the stuff it came with.
const Figure& CopiedFigure(const GearType& type, const std::vector<Figure>& figures) {
    // The part after the first slash: in "Weapons/SMG" the slash is at 7, so the text from 8 on,
    // "SMG", is compared with the figure's name.
    const std::string own = type.path.substr(type.path.find('/') + 1);
    const auto* copied = FindFirst(figures, [&](const Figure& figure) { return figure.name != own; });
    // When every figure bears the gear's own name, the last one is taken. The list must not be
    // empty.
    return copied ? *copied : figures.back();
}

// Called only when the number of figures is not one: none gives the first message, two or more the
// second.
std::string FigureFault(const GearType& type, const std::vector<Figure>& figures) {
    if (figures.empty()) {
        return fmt::format(
            "{}: the gear '{}' has no figure on the player ({}.json), so the player would wear nothing of "
            "it: give it a figure in the 'held' (a weapon) or the children of figures/player.json whose "
            "'stuff' is '{}'",
            type.record->Place(), type.path, kPlayer, type.path);
    }
    const Figure& copied = CopiedFigure(type, figures);
    // Compares addresses, not names, which works because CopiedFigure returns an element of this
    // same list. With figures "SMG" and "Rifle" both showing "Weapons/SMG", the copy is "Rifle"
    // and the other is "SMG". Of three or more, only two are named.
    const Figure& other = &copied == &figures.front() ? figures.back() : figures.front();
    return fmt::format(
        "{}: the figure '{}' of the player ({}.json) shows the gear '{}', as the figure '{}' at {} does: "
        "the player would wear only one of them, so give this figure the 'stuff' of its own gear",
        copied.stuff->Place(), copied.name, kPlayer, type.path, other.name, other.stuff->Place());
}

}  // namespace

void CheckGearLooks() {
    ContentFiles& files = ContentFiles::Get();
    const Json database = files.Read("databases/stuffs");
    const Json bonus = files.Read("databases/bonus_stuffs");
    const Json pickup = files.Read(kPickup);
    const Json player = files.Read(kPlayer);
    Figures figures;
    CollectFigures(player, "", figures);
    const OrderedMap<std::string, const Json*> looks = PickupLooks(pickup);

    // Regular gear is marked as dropping and bonus gear as not, which decides below whether a
    // pickup look is required.
    std::vector<GearType> types = GearTypesOf(database, true);
    for (GearType& type : GearTypesOf(bonus, false)) types.push_back(std::move(type));
    OrderedSet<std::string> faults;
    // With no types the loop below would run zero times and the check would pass without having
    // compared anything.
    if (types.empty()) faults.Add(fmt::format("{}: it lists no gear in its 'groups'", database.Place()));
    for (const GearType& type : types) {
        const std::vector<Figure> worn = figures.GetOr(type.path, {});
        if (worn.size() != 1) faults.Add(FigureFault(type, worn));
        // The figure test above applies to bonus gear too; only the pickup test is skipped for it.
        if (!type.drops || looks.Contains(type.path)) continue;
        // The fault points at the list of entries, or at the pickup template as a whole when that
        // list cannot be found.
        const Json* visuals = Follow(&pickup, {"components", "_StuffGraphicData", "Visuals"});
        faults.Add(
            fmt::format("{}: the gear '{}' has no look as a pickup, so it would lie on the ground unseen: give "
                        "{} (_StuffGraphicData) an entry {{\"stuff\": \"{}\", \"partObject\": \"#NAME\"}} and "
                        "a child NAME of its 'Look' with the model",
                        type.record->Place(), type.path, (visuals ? *visuals : pickup).Place(), type.path));
    }
    // Thrown only after the whole walk, so one run reports the faults of all the gear together.
    if (!faults.empty()) throw ContentError({faults.begin(), faults.end()});
}

}  // namespace game
