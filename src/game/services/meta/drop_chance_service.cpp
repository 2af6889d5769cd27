/*
 * Rolls chances whose run of failures is bounded, with one failure counter for each pair of tag
 * and type. The counters live in a vector and are written back as one text after each counted
 * roll. Parse rebuilds the vector from that text at the start and after a restore.
 */
#include "game/services/meta/drop_chance_service.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/list.h"
#include "game/services/core/random_service.h"

namespace game {
namespace {

/// What stands before and after the first separator. Without one, all of the text stands before it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

void DropChanceService::Init() {
    _saved.Load(*_saveService);
    _saved.OnRestored([this] { Parse(); });
    Parse();
}

void DropChanceService::Parse() {
    _entityToChanceCount.clear();
    const std::string& text = *_saved;
    for (std::string_view rest = text; !rest.empty();) {
        // Each record ends with the separator, so "a|b|" gives "a", then "b", then an empty rest
        // that ends the loop.
        const auto [record, others] = Cut(rest, "|");
        Restore(record);
        rest = others;
    }
}

// A record that makes no sense is skipped: all that is lost is some pity.
void DropChanceService::Restore(std::string_view record) {
    // "7/Items/Gem__chest--3" splits into id "7", name "Items/Gem", type "chest" and 3 failures.
    // Each cut is at the first separator, so a type must not contain "--" or "|" if it is to be
    // read back.
    const auto [subject, count] = Cut(record, "--");
    const auto [tagText, type] = Cut(subject, "__");
    const auto [id, name] = Cut(tagText, "/");
    const std::optional<int> failures = ParseInt(count);
    if (!failures || !Contains(name, '/')) return;

    const KRTag tag(id, name);
    // Of two records for the same tag and type, the first wins.
    if (!Find(tag, type)) _entityToChanceCount.push_back({tag, std::string(type), *failures});
}

bool DropChanceService::CheckGuaranteedRandom(const KRTag& tag, std::string_view type, float startChance) {
    // A chance of zero or less leaves no counter and saves nothing.
    if (startChance <= 0) return false;
    Counter* counter = Find(tag, type);
    if (!counter) counter = &_entityToChanceCount.emplace_back(Counter{tag, std::string(type)});

    const bool success = HasGuaranteedRandom(startChance, counter->failures);
    counter->failures = success ? 0 : counter->failures + 1;
    Save();
    return success;
}

bool DropChanceService::HasGuaranteedRandom(float startChance, int currentPassValue) {
    if (startChance <= 0) return false;
    // At 0.25 the limit is 1 / 0.25 = 4, so after 4 failures the fifth roll succeeds without
    // drawing a number.
    return static_cast<float>(currentPassValue) >= 1 / startChance || RandomService::GetFloat() <= startChance;
}

void DropChanceService::Save() {
    std::string text;
    for (const auto& [tag, type, failures] : _entityToChanceCount) {
        text += Format("{0}/{1}__{2}--{3}|", tag.Id(), tag.Name(), type, failures);
    }
    // Drops the last "|". The text is not empty, as CheckGuaranteedRandom has just made sure of a
    // counter.
    text.pop_back();
    _saved.Set(std::move(text));
}

DropChanceService::Counter* DropChanceService::Find(const KRTag& tag, std::string_view type) {
    return FindFirst(_entityToChanceCount, [&](const Counter& each) { return each.tag == tag && each.type == type; });
}

}  // namespace game
