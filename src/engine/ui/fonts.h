#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/module.h"

namespace engine {

/// One character of one font.
struct Glyph {
    static constexpr int kIconFont = 0;

    char32_t code = 0;
    int weight = 400;  ///< Of the text font, from 100 to 900; or kIconFont.
};

/// Coverage from 0 to 255, top row first.
struct GlyphBitmap {
    int left = 0, top = 0;  ///< Of the first pixel, from the pen; y is up.
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The system's Inter and Material Icons. A font is opened when it is first needed; a missing one throws.
/// Lengths are in ems unless they are said to be pixels.
class Fonts : public Module<Fonts> {
public:
    static constexpr float kCapHeight = 0.727f;

    explicit Fonts(std::filesystem::path shareFolder = "/usr/share");
    ~Fonts();

    /// Throws, naming the package, unless every font is there.
    void CheckInstalled() const;

    float Advance(Glyph glyph);
    /// What is added to the advance of a glyph when that other one follows it.
    float Kerning(Glyph left, Glyph right);
    /// `outline` thickens it all round, and `shift` moves it to the right; all three are pixels.
    GlyphBitmap Rasterize(Glyph glyph, float size, float outline = 0, float shift = 0);

    /// Throws for a name that no icon has.
    char32_t IconNamed(const std::string& name);

private:
    struct Library;
    class Face;

    static constexpr int kFaceCount = 10;  ///< The icons, then the nine weights.

    Face& FaceOf(int weight);
    std::filesystem::path FileOf(int face) const;
    void ReadIconNames();

    std::filesystem::path _shareFolder;
    std::unique_ptr<Library> _library;
    std::array<std::unique_ptr<Face>, kFaceCount> _faces;
    std::unordered_map<std::string, char32_t> _icons;
};

}  // namespace engine
