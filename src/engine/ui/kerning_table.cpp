/*
 * Finds how far to move two neighbouring glyphs together or apart by walking the raw bytes of a
 * GPOS table. The constructor only gathers where the pair subtables of the "kern" lookups begin;
 * the values themselves are read when a pair is first asked for, and then remembered. Every read
 * goes through Word, which is what bounds the access, so an empty table has no lookups and gives 0
 * for each pair.
 */
#include "engine/ui/kerning_table.h"

#include <bit>
#include <set>

namespace engine {
namespace {

constexpr unsigned kKernTag = 'k' << 24 | 'e' << 16 | 'r' << 8 | 'n';
constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// The bit of a value format for the advance along x. Each bit stands for one word of a value record.
constexpr unsigned kAdvanceBit = 4;

unsigned RecordSize(unsigned valueFormat) { return 2 * std::popcount(valueFormat); }

}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : _bytes(std::move(gpos)) {
    const Offset features = Follow(0, 6), lookups = Follow(0, 8);
    // The set keeps a lookup that several features share from being added, and so counted, more
    // than once.
    std::set<unsigned> indices;  // Each script has a feature of its own, mostly with the same lookups.
    for (unsigned i = 0; i < Word(features); ++i) {
        const Offset entry = 2 + 6 * i;
        if ((Word(features + entry) << 16 | Word(features + entry + 2)) != kKernTag) continue;
        const Offset feature = Follow(features, entry + 4);
        for (unsigned k = 0; k < Word(feature + 2); ++k) indices.insert(Word(feature + 4 + 2 * Offset{k}));
    }
    for (const unsigned index : indices) AddLookup(Follow(lookups, 2 + 2 * index));
}

void KerningTable::AddLookup(Offset lookup) {
    std::vector<Offset>& subtables = _lookups.emplace_back();
    for (unsigned i = 0; i < Word(lookup + 4); ++i) {
        const Offset subtable = Follow(lookup, 6 + 2 * i);
        if (Word(lookup) == kPairLookup) subtables.push_back(subtable);
        if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
            // An extension subtable only points to the real one, with a 32-bit offset counted from
            // its own start.
            subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
        }
    }
}

// Adjustments of different lookups add up, but within a lookup the search stops at the first
// subtable with an answer, even if that is 0. The key packs both indices into 32 bits, so each
// must fit in 16.
int KerningTable::Between(unsigned left, unsigned right) {
    const auto [entry, isNew] = _known.try_emplace(left << 16 | right);
    if (!isNew) return entry->second;
    for (const std::vector<Offset>& subtables : _lookups) {
        std::optional<int> found;
        for (std::size_t i = 0; i < subtables.size() && !found; ++i) found = Adjustment(subtables[i], left, right);
        entry->second += found.value_or(0);
    }
    return entry->second;
}

std::optional<int> KerningTable::Adjustment(Offset subtable, unsigned left, unsigned right) const {
    const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered) return {};
    const unsigned format = Word(subtable + 4);
    const Offset valuesSize = RecordSize(format) + RecordSize(Word(subtable + 6));
    // Values are stored in the order of their format bits, so the words of the lower bits come
    // before the advance. With format 5 one word precedes it, and it is read 2 bytes in. The cast
    // restores the sign: 0xFFCE becomes -50.
    const auto advanceAt = [&](Offset values) -> int {
        return format & kAdvanceBit ? static_cast<std::int16_t>(Word(values + RecordSize(format % kAdvanceBit))) : 0;
    };

    const bool listsGlyphs = Word(subtable) == 1;
    if (!listsGlyphs) {
        // Here coverage only tells whether the left glyph belongs to the subtable; the classes
        // choose the cell of a matrix stored row by row. Each covered left glyph gets an answer,
        // so later subtables of the lookup are not asked.
        const Offset row = ClassOf(Follow(subtable, 8), left), column = ClassOf(Follow(subtable, 10), right);
        return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }
    const Offset pairs = Follow(subtable, 10 + 2 * *covered);
    for (unsigned i = 0; i < Word(pairs); ++i) {
        const Offset pair = pairs + 2 + i * (2 + valuesSize);
        if (Word(pair) == right) return advanceAt(pair + 2);
    }
    return {};
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    if (const bool hasRanges = Word(coverage) == 2; hasRanges) {
        const std::optional<Offset> range = FindRange(coverage + 2, glyph);
        // For a range from 20 to 29 whose first index is 5, glyph 22 has index 7.
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        if (Word(coverage + 4 + 2 * Offset{i}) == glyph) return i;
    }
    return {};
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    if (const bool hasRanges = Word(classes) == 2; hasRanges) {
        const std::optional<Offset> range = FindRange(classes + 2, glyph);
        return range ? Word(*range + 4) : 0;
    }
    // A glyph below the first one wraps round to a huge index, so the single comparison rejects
    // both ends.
    const unsigned index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * Offset{index}) : 0;
}

std::optional<KerningTable::Offset> KerningTable::FindRange(Offset list, unsigned glyph) const {
    for (unsigned i = 0; i < Word(list); ++i) {
        const Offset range = list + 2 + 6 * Offset{i};
        if (Word(range) <= glyph && glyph <= Word(range + 2)) return range;
    }
    return {};
}

unsigned KerningTable::Word(Offset at) const { return at + 1 < _bytes.size() ? _bytes[at] << 8 | _bytes[at + 1] : 0; }

}  // namespace engine
