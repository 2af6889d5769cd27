/*
 * Decides whether a destroyed or opened object drops something, and which blueprint and how many.
 * Chances come from the database in per cent, and caps on what the level has yielded so far can
 * stop a drop. Blueprint kinds are drawn by weights that favour those the player holds least of.
 * WatchBlueprints must run before the first draw, since it computes these weights and keeps them
 * current.
 */
#include "game/ids/tags.h"
#include "game/ids/tags_groups.h"
#include "game/services/core/random_service.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/services/meta/stuff_service.h"

namespace game {
namespace {

constexpr std::string_view kPityType = "StuffService";
constexpr float kPerCent = 0.01f;

/// Swaps the highest count with the lowest, the second highest with the second lowest, and so on.
void MirrorCounts(OrderedMap<KRTag, int>& counts) {
    // Pointers to the map's values are collected, so the swaps change the counts while each tag
    // keeps its place. Counts of 5, 2 and 0 become 0, 2 and 5; with an odd number, the last one
    // left is swapped with itself.
    std::vector<int*> waiting;
    for (auto& [blueprint, count] : counts) waiting.push_back(&count);
    std::ranges::reverse(waiting);  // Of equal counts, the later group's is taken.

    const auto value = [](const int* count) { return *count; };
    while (!waiting.empty()) {
        int* const highest = std::ranges::max(waiting, {}, value);
        int* const lowest = std::ranges::min(waiting, {}, value);
        std::swap(*highest, *lowest);
        std::erase(waiting, highest);
        std::erase(waiting, lowest);
    }
}

}  // namespace

bool KRStuffService::CanDropFromObject(const KRTag& objectTag) {
    const int blueprints = _temporaryItemService->GetCount(KRTagsGroups::Blueprints);
    // Only when both caps are reached is the drop refused here, before the guaranteed random is
    // consulted.
    if (blueprints >= _database->maxBlueprintCountOnLevel && IsStuffCapReached()) return false;
    const float chance = static_cast<float>(ChancesOf(objectTag).dropChance) * kPerCent;
    return _dropChanceService->CheckGuaranteedRandom(objectTag, kPityType, chance);
}

bool KRStuffService::IsStuffDropFromObject(const KRTag& objectTag) const {
    return !IsStuffCapReached() && RandomService::GetFloat() <= ChancesOf(objectTag).stuffDropChance * kPerCent;
}

bool KRStuffService::IsStuffCapReached() const {
    return Count(_temporaryItemService->GetAllStuffs()) >= _database->maxStuffCountOnLevel;
}

const ItemChanceDrop& KRStuffService::ChancesOf(const KRTag& objectTag) const {
    const ItemChanceDrop* chances = FindBy(_database->dropChance, &ItemChanceDrop::objectTag, objectTag);
    // Fail must not return, as the pointer is dereferenced next.
    if (!chances) Fail("databases/stuffs.json has no dropChance record for '{}'", objectTag);
    return *chances;
}

KRTag KRStuffService::GetDropBlueprintTag() const {
    // Walks the weights and takes off each one passed. With weights 1, 2 and 5, a draw of 4 passes
    // the first, leaving 3, and the second, leaving 1, and stops at the third.
    int drawn = RandomService::Range(0, _blueprintAllWeights);
    for (const auto& [blueprint, weight] : _blueprintWeights) {
        if (weight >= drawn) return blueprint;
        drawn -= weight;
    }
    return KRTags::Blueprints__Body_Armor;
}

int KRStuffService::GetDropBlueprintCount() const {
    int total = 0;
    for (const auto& [amount, weight] : _database->countToChanceBlueprintDrop) total += weight;

    int drawn = RandomService::Range(0, total);
    for (const auto& [amount, weight] : _database->countToChanceBlueprintDrop) {
        if (weight >= drawn) return amount;
        drawn -= weight;
    }
    return 1;
}

void KRStuffService::WatchBlueprints() {
    // Computed once here, because the subscriptions below refresh the weights only at a later
    // change.
    UpdateBlueprintsWeights();
    _itemService->ItemChanged.Subscribe(*this, &KRStuffService::OnItemChanged);
    _temporaryItemService->TempItemChanged.Subscribe(*this, [this](const KRTag& item, int) { OnItemChanged(item); });
}

void KRStuffService::OnItemChanged(const KRTag& item) {
    if (_tagsService->GetKRTagsGroup(item) == KRTagsGroups::Blueprints) UpdateBlueprintsWeights();
}

void KRStuffService::UpdateBlueprintsWeights() {
    _blueprintAllWeights = 0;
    for (const KRTag& blueprint : GetAllBlueprints()) {
        // What was picked up in the level counts along with what is owned, so a find lowers the
        // odds of its own kind at once.
        const int held = _itemService->Get(blueprint) + _temporaryItemService->GetCount(blueprint);
        // Each weight is overwritten with the plain count, or the next mirroring would start from
        // weights already mirrored. The sum is unaffected, as mirroring only swaps counts.
        _blueprintWeights[blueprint] = held;
        _blueprintAllWeights += held;
    }
    MirrorCounts(_blueprintWeights);
}

}  // namespace game
