#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

/// The pair adjustments of a font's "kern" feature, read from its OpenType GPOS table, which FreeType leaves alone.
/// What lies beyond the end of a damaged table reads as zero.
class KerningTable {
public:
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    /// In font units, for two glyph indices.
    int Between(unsigned left, unsigned right);

private:
    /// A place in the table, in bytes.
    using Offset = std::size_t;

    unsigned Word(Offset at) const;
    /// Where the offset that is stored `field` bytes into a record leads.
    Offset Follow(Offset record, Offset field) const { return record + Word(record + field); }

    void AddLookup(Offset lookup);
    /// Nothing when the subtable does not have the pair.
    std::optional<int> Adjustment(Offset subtable, unsigned left, unsigned right) const;
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    /// In a list of (first glyph, last glyph, value).
    std::optional<Offset> FindRange(Offset list, unsigned glyph) const;

    std::vector<std::uint8_t> _bytes;
    std::vector<std::vector<Offset>> _lookups;  ///< The subtables of each; the first that has a pair decides.
    std::unordered_map<unsigned, int> _known;
};

}  // namespace engine
