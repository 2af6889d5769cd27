#include "game/root/identifier_check.h"

#include <algorithm>
#include <map>

#include "engine/assets/content_files.h"
#include "engine/assets/identifier_catalog.h"
#include "engine/assets/reader.h"
#include "engine/core/ordered_set.h"
#include "engine/scene/tree_builder.h"
#include "game/ids/code_identifiers.h"
#include "game/ids/kinds.h"
#include "korvane/core/database.h"
#include "korvane/pools/prefab.h"
#include "korvane/scenes/scene_ids.h"
#include "korvane/tags/tag.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_view_base.h"
#include "korvane/ui/ui_ids.h"

namespace game {
namespace {

constexpr const char* kThisFile = "src/game/root/identifier_check.cpp";
constexpr const char* kContextScene = "scenes/context";
constexpr const char* kNoScreen = "screen object in scenes/context.json";
constexpr const char* kNoButton = "ButtonView on any screen of scenes/context.json";

/// A tag of one of these groups is only worth something with a record of its database that names it.
struct TagRecords {
    std::string_view group;
    std::string_view database;
    std::string_view list;
    std::string_view field;
    std::string_view what;
};
constexpr TagRecords kTagRecords[] = {
    {"Items/", "databases/items", "items", "itemTag", "item record"},
    {"Audio/", "databases/audio", "audioData", "tag", "sound"},
    {"Music/", "databases/audio", "musicData", "tag", "sound"},
    {"SFXs/", "databases/audio", "audioData", "tag", "sound"},
    {"VFXs/", "databases/vfx", "vfxData", "vfxTag", "effect"},
    {"Vibration/", "databases/vibrations", "vibrationsData", "tag", "vibration"},
    {"Rewards/", "databases/rewards", "rewardsData", "rewardTag", "reward record"},
    {"LootBox/", "databases/loot_boxes", "lootBoxData", "lootBoxTag", "loot box record"},
    {"Offers/", "databases/offers", "offersContainer", "offerTag", "offer record"},
};

/// A text of a database that must name a record of another: where the game follows it, the record is looked up.
struct CrossReference {
    std::string_view database;
    std::string_view field;  ///< Any member of that name, however deep.
    std::string_view target;
    std::string_view list;
    std::string_view targetField;
    std::string_view what;
};
constexpr CrossReference kCrossReferences[] = {
    {"databases/levels", "enemyTag", "databases/enemies", "enemyData", "enemyTag", "enemy record"},
    {"databases/bosses", "enemyTag", "databases/enemies", "enemyData", "enemyTag", "enemy record"},
    {"databases/bosses", "enemySpawnTag", "databases/enemies", "enemyData", "enemyTag", "enemy record"},
    {"databases/bosses", "bossTag", "databases/enemies", "enemyData", "enemyTag", "enemy record"},
    {"databases/enemies", "enemyTag", "databases/stuffs", "dropChance", "objectTag", "drop record (dropChance)"},
};

/// What must stand behind the record of an identifier of the kind, in the database whose table lists it.
struct RecordField {
    const std::type_info* kind;
    std::string_view database;
    std::vector<std::string_view> path;
    std::string_view what;
};
const RecordField kRecordFields[] = {
    {&typeid(KRPrefab), "databases/pools", {"prefabData", "prefabAssetReference"}, "pooled template"},
    {&typeid(KRComrade), "databases/comrades", {"comradeData", "prefab"}, "comrade data"},
    {&typeid(KRProduct), "databases/products", {"storeId"}, "product data"},
    {&typeid(KRScene), "databases/scenes", {"scene"}, "scene file"},
    {&typeid(KRLevel), "databases/levels", {"levelData", "scene"}, "scene"},
};

/// Null for a kind that needs no record.
const RecordField* RecordFieldOf(const std::type_info& kind) {
    const auto* field = std::ranges::find_if(kRecordFields, [&](const RecordField& f) { return *f.kind == kind; });
    return field == std::end(kRecordFields) ? nullptr : field;
}

/// An identifier, and where it is used.
struct Use {
    const std::type_info* kind;
    Identifier identifier;
    std::string where;
};

std::vector<Use> UsesToCheck() {
    std::vector<Use> uses;
    for (const CodeIdentifier& named : CodeIdentifiers()) {
        uses.push_back({named.kind, named.identifier, fmt::format("the code's {}", named.field)});
    }
    // Elsewhere, a button is carried by the screen that names it, and an offer may stand in a chain of offers.
    const auto followed = [](const IdentifierCatalog::Use& use) {
        if (use.place.starts_with("graphs/")) return true;
        return *use.kind != typeid(KRButton) &&
               !(*use.kind == typeid(KRTag) && use.identifier.Name().starts_with("Offers/"));
    };
    for (const IdentifierCatalog::Use& use : IdentifierCatalog::Get().Uses()) {
        if (followed(use)) uses.push_back({use.kind, use.identifier, use.place});
    }
    return uses;
}

bool HasValue(const Json* value) {
    return value && !value->IsNull() && !(value->IsString() && value->AsString().empty());
}

/// The items of a list, where they are written; none for anything else.
const std::vector<Json>& ItemsOf(const Json* list) {
    static const std::vector<Json> kNone;
    return list && list->IsArray() ? list->Items() : kNone;
}

const Json* ListIn(const Json& database, std::string_view list) {
    const Json* found = database.IsObject() ? database.Find(list) : nullptr;
    return found && found->IsArray() ? found : nullptr;
}

/// Where a record that names an identifier by `field` belongs: "databases/audio.json:2 (by tag in audioData)".
std::string ListPlace(const Json& database, std::string_view list, std::string_view field) {
    const Json* found = ListIn(database, list);
    return fmt::format("{} (by {} in {})", (found ? *found : database).Place(), field, list);
}

/// Where the field that an identifier's record lacks belongs: "databases/pools.json:40
/// (prefabData.prefabAssetReference)".
std::string RecordPlace(const Json& database, const Json* record, const std::vector<std::string_view>& path) {
    const std::string fields = fmt::format("{}", fmt::join(path, "."));
    if (!record) return fmt::format("{} (no record with its id and {})", database.Place(), fields);
    return fmt::format("{} ({})", record->Place(), fields);
}

template <class Visit>
void ForEachMember(const Json& json, std::string_view name, const Visit& visit) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) ForEachMember(item, name, visit);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            if (key == name) visit(value);
            ForEachMember(value, name, visit);
        }
    }
}

/// A check that walks by names that the content no longer uses would pass whatever the content says: so a name that
/// matches nothing is a fault of its own, since the check or the content has to follow the other.
void CheckReference(const CrossReference& reference, OrderedSet<std::string>& faults) {
    OrderedSet<std::string> records;
    const Json target = ContentFiles::Get().Read(std::string(reference.target));
    const Json* list = ListIn(target, reference.list);
    for (const Json& record : ItemsOf(list)) {
        const Json* value = record.IsObject() ? record.Find(reference.targetField) : nullptr;
        if (value && value->IsString()) records.Add(value->AsString());
    }
    if (records.empty()) {
        faults.Add(
            fmt::format("{}: no record of '{}' has a text '{}', by which each {} that {}.json names is looked "
                        "up: write it so, or rename it in kCrossReferences of {} too",
                        (list ? *list : target).Place(), reference.list, reference.targetField, reference.what,
                        reference.database, kThisFile));
        return;
    }
    const std::string lack =
        fmt::format("{} in {}", reference.what, ListPlace(target, reference.list, reference.targetField));
    const Json source = ContentFiles::Get().Read(std::string(reference.database));
    int named = 0;
    ForEachMember(source, reference.field, [&](const Json& value) {
        ++named;
        if (!value.IsString() || value.AsString() == "None" || records.Contains(value.AsString())) return;
        faults.Add(fmt::format("{}: '{}' has no {}", value.Place(), value.AsString(), lack));
    });
    if (named == 0) {
        faults.Add(fmt::format(
            "{}: nothing in it is named '{}', which is looked up in {}: name it so, or rename it in "
            "kCrossReferences of {} too",
            source.Place(), reference.field, ListPlace(target, reference.list, reference.targetField), kThisFile));
    }
}

/// The enemy records by the tag that tells them apart.
OrderedMap<std::string, const Json*> EnemyRecordsByTag(const Json& enemies) {
    OrderedMap<std::string, const Json*> records;
    if (const Json* list = ListIn(enemies, "enemyData")) {
        for (const Json& record : list->Items()) {
            const Json* tag = record.IsObject() ? record.Find("enemyTag") : nullptr;
            if (tag && tag->IsString() && !records.Contains(tag->AsString())) records.Add(tag->AsString(), &record);
        }
    }
    return records;
}

/// The template that the pools spawn for an enemy record; empty when its prefab has none, which another check names.
std::string PooledTemplate(const Json& pools, const Json& record) {
    const Json* prefab = record.Find("prefab");
    if (!prefab || !prefab->IsString()) return "";
    const Identifier pooled = IdentifierCatalog::Get().Find(typeid(KRPrefab), prefab->AsString());
    const std::vector<std::string_view>& path = RecordFieldOf(typeid(KRPrefab))->path;
    const Json* key = pooled.IsAbsent() ? nullptr : Follow(FindRecord(pools, pooled.Id()), path);
    return key && key->IsString() && ContentFiles::Get().Exists(key->AsString()) ? key->AsString() : "";
}

/// Where the first tag of a template was written; null when it has none.
const Json* FirstTagOf(const Json& spawned) {
    const Json* tags = Follow(&spawned, {"components", "_TagRef", "tags"});
    return tags && tags->IsArray() && !tags->Items().empty() ? &tags->Items().front() : nullptr;
}

/// An enemy is told by the first tag of its template: a template that carries another enemy's tag is given that one's
/// record, and one whose tag has no record is given none.
void CheckEnemyTemplates(OrderedSet<std::string>& faults) {
    ContentFiles& files = ContentFiles::Get();
    const Json enemies = files.Read("databases/enemies");
    const Json pools = files.Read("databases/pools");
    const OrderedMap<std::string, const Json*> records = EnemyRecordsByTag(enemies);
    for (const auto& [tag, record] : records) {
        const std::string templateKey = PooledTemplate(pools, *record);
        if (templateKey.empty()) continue;
        Json spawned;
        try {
            spawned = files.Read(templateKey);
        } catch (const Error&) {  // A template that cannot be read says so where it is loaded.
            continue;
        }
        const Json* carried = FirstTagOf(spawned);
        const std::string carriedTag = carried && carried->IsString() ? carried->AsString() : "";
        if (carriedTag == tag) continue;
        const Json* other = records.GetOr(carriedTag, nullptr);
        const std::string given =
            other ? fmt::format("the record of '{}' at {}", carriedTag, other->Place()) : "no record";
        faults.Add(
            fmt::format("{}: the template {}.json of the enemy record at {} carries the tag '{}', so the game gives "
                        "it {}: its tag must be '{}'",
                        (carried ? *carried : spawned).Place(), templateKey, record->Place(), carriedTag, given, tag));
    }
}

/// An enemy past the end of its table fights as at its last level, but pays as the level asked: so a level's waves
/// must stay within the levels of the enemies that they send.
void CheckEnemyLevels(OrderedSet<std::string>& faults) {
    ContentFiles& files = ContentFiles::Get();
    const Json enemies = files.Read("databases/enemies");
    const OrderedMap<std::string, const Json*> enemyRecords = EnemyRecordsByTag(enemies);
    const Json levels = files.Read("databases/levels");
    const Json* records = ListIn(levels, "levels");
    for (const Json& record : ItemsOf(records)) {
        const Json* name = record.IsObject() ? record.Find("name") : nullptr;
        const Json* data = record.IsObject() ? record.Find("levelData") : nullptr;
        if (!name || !name->IsString() || !data) continue;
        bool reported = false;  // One fault for a level: its waves share the tier.
        ForEachMember(*data, "enemiesData", [&](const Json& entries) {
            for (const Json& entry : reported ? ItemsOf(nullptr) : ItemsOf(&entries)) {
                const Json* tag = entry.IsObject() ? entry.Find("enemyTag") : nullptr;
                const Json* level = entry.IsObject() ? entry.Find("enemyLevel") : nullptr;
                const Json* enemy = tag && tag->IsString() ? enemyRecords.GetOr(tag->AsString(), nullptr) : nullptr;
                if (!enemy || !level || !level->IsNumber()) continue;  // Another check names what is missing.
                const Json* written = enemy->Find("levelsCount");
                const int count = written && written->IsNumber() ? written->AsInt() : 1;
                if (level->AsInt() < count) continue;
                const std::string given = level->Parameter().empty() ? "enemyLevel" : std::string(level->Parameter());
                faults.Add(
                    fmt::format("{}: the level '{}' sends '{}' at level {} (its '{}'), and that enemy has {} "
                                "levels, 0 to {} (its 'levelsCount', in its record at {}): give a '{}' below {}, or "
                                "the enemy more levels",
                                level->Place(), name->AsString(), tag->AsString(), level->AsInt(), given, count,
                                count - 1, enemy->Place(), given, count));
                reported = true;
                return;
            }
        });
    }
}

class IdentifierCheck {
public:
    void Run() {
        CollectContext();
        for (const Use& use : UsesToCheck()) {
            if (const std::string lack = LackOf(*use.kind, use.identifier); !lack.empty()) {
                _faults.Add(fmt::format("{}: '{}' has no {}", use.where, use.identifier.Name(), lack));
            }
        }
        if (!_faults.empty()) throw ContentError({_faults.begin(), _faults.end()});
    }

private:
    void CollectContext() {
        const std::unique_ptr<SceneObject> context = TreeBuilder::FromFile(kContextScene);
        for (const auto& view : context->GetComponentsInChildren<KRScreenView>(Inactive::Include)) {
            _screens.Add(view->Screen());
        }
        for (const auto& view : context->GetComponentsInChildren<ButtonView>(Inactive::Include)) {
            _buttons.Add(view->Id());
        }
    }

    /// Empty when the identifier has what it needs.
    std::string LackOf(const std::type_info& kind, const Identifier& identifier) {
        if (kind == typeid(KRScreen)) return _screens.Contains(identifier) ? "" : kNoScreen;
        if (kind == typeid(KRButton)) return _buttons.Contains(identifier) ? "" : kNoButton;
        if (kind == typeid(KRTag)) return TagLack(identifier);
        const RecordField* field = RecordFieldOf(kind);
        if (!field) return "";
        const Json& database = Database(field->database);
        const Json* record = FindRecord(database, identifier.Id());
        const Json* value = Follow(record, field->path);
        if (!HasValue(value)) return fmt::format("{} in {}", field->what, RecordPlace(database, record, field->path));
        return kind == typeid(KRLevel) ? LackOf(typeid(KRScene), SceneNamed(*value)) : "";
    }

    std::string TagLack(const Identifier& tag) {
        const std::string_view path = tag.Name();
        const auto* records =
            std::ranges::find_if(kTagRecords, [&](const TagRecords& r) { return path.starts_with(r.group); });
        if (records == std::end(kTagRecords)) return "";
        const Json& database = Database(records->database);
        const Json* list = ListIn(database, records->list);
        const bool found = list && std::ranges::any_of(list->Items(), [&](const Json& record) {
                               const Json* value = record.IsObject() ? record.Find(records->field) : nullptr;
                               return value && value->IsString() && value->AsString() == path;
                           });
        return found ? "" : fmt::format("{} in {}", records->what, ListPlace(database, records->list, records->field));
    }

    static Identifier SceneNamed(const Json& path) {
        return path.IsString() ? IdentifierCatalog::Get().Find(typeid(KRScene), path.AsString()) : Identifier();
    }

    const Json& Database(std::string_view key) {
        auto [at, added] = _databases.try_emplace(std::string(key));
        if (added) at->second = ContentFiles::Get().Read(at->first);
        return at->second;
    }

    OrderedSet<Identifier> _screens;
    OrderedSet<Identifier> _buttons;
    std::map<std::string, Json> _databases;
    OrderedSet<std::string> _faults;
};

}  // namespace

void CheckIdentifiers() { IdentifierCheck().Run(); }

void CheckCrossReferences() {
    OrderedSet<std::string> faults;
    for (const CrossReference& reference : kCrossReferences) CheckReference(reference, faults);
    CheckEnemyTemplates(faults);
    CheckEnemyLevels(faults);
    if (!faults.empty()) throw ContentError({faults.begin(), faults.end()});
}

}  // namespace game
