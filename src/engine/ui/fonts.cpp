/*
 * Measures and rasterises glyphs with FreeType, and looks icons up by name. A request picks a Face
 * by weight; FaceOf opens the FreeType library and that face at first use and keeps both. Advances
 * and kerning come in ems whatever the size, while Rasterize sets the size on the face for each
 * glyph. The faces share the library's one stroker, so they have to be gone before the library is.
 */
#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <charconv>
#include <fstream>
#include <optional>

#include "engine/math/scalar.h"
#include "engine/ui/kerning_table.h"

namespace engine {
namespace {

constexpr std::string_view kTextPackage = "fonts-inter";
constexpr std::string_view kIconPackage = "fonts-material-design-icons-iconfont";
constexpr std::string_view kIconFile = "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr std::string_view kIconNamesFile = "fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr std::array kWeightNames{"Thin",     "ExtraLight", "Light",     "Regular", "Medium",
                                  "SemiBold", "Bold",       "ExtraBold", "Black"};

[[noreturn]] void FailMissing(const std::filesystem::path& file, std::string_view package) {
    Fail("The font file {} is missing or damaged: install the package {}", file.string(), package);
}

std::string_view PackageOf(int face) { return face == 0 ? kIconPackage : kTextPackage; }

// FreeType takes these lengths in 64ths: 1.5 pixels are 96.
FT_Pos ToSixtyFourths(float pixels) { return RoundToInt(pixels * 64); }

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie pitch bytes apart, which can be more than their width, so each is copied by
        // itself to come out packed.
        const std::uint8_t* first = source.buffer + std::ptrdiff_t{row} * source.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + bitmap.width);
    }
    return bitmap;
}

/// `inner` lies within `outer`.
GlyphBitmap Union(GlyphBitmap outer, const GlyphBitmap& inner) {
    // Both tops count upwards from the pen but rows run down: tops of 12 outside and 10 inside put
    // the inner one 2 rows down.
    const int left = inner.left - outer.left, top = outer.top - inner.top;
    // This also catches an outer bitmap that came back empty because its rendering failed; the
    // loops would write beyond its pixels.
    if (left < 0 || top < 0 || left + inner.width > outer.width || top + inner.height > outer.height) return inner;
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            std::uint8_t& pixel = outer.pixels[(top + y) * outer.width + left + x];
            // The larger of the two, since a sum could pass 255 where both cover a pixel.
            pixel = std::max(pixel, inner.pixels[y * inner.width + x]);
        }
    }
    return outer;
}

}  // namespace

struct Fonts::Library {
    Library() {
        if (FT_Init_FreeType(&handle) || FT_Stroker_New(handle, &stroker)) Fail("FreeType does not start");
    }
    Library(const Library&) = delete;
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
};

class Fonts::Face {
public:
    Face(Library& library, const std::filesystem::path& file, std::string_view package) : _stroker(library.stroker) {
        if (FT_New_Face(library.handle, file.c_str(), 0, &_face)) FailMissing(file, package);
    }
    Face(const Face&) = delete;
    ~Face() { FT_Done_Face(_face); }

    float Advance(char32_t code) {
        const auto [entry, isNew] = _advances.try_emplace(code);
        if (isNew) {
            FT_Fixed units = 0;
            // Unscaled, the advance is in font units and owes nothing to the size that Rasterize
            // last set; 1024 units of 2048 to the em make 0.5.
            FT_Get_Advance(_face, FT_Get_Char_Index(_face, code), FT_LOAD_NO_SCALE, &units);
            entry->second = static_cast<float>(units) / _face->units_per_EM;
        }
        return entry->second;
    }

    float Kerning(char32_t left, char32_t right) {
        if (!_kerning) _kerning.emplace(Table(TTAG_GPOS));
        const int units = _kerning->Between(FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right));
        return static_cast<float>(units) / _face->units_per_EM;
    }

    GlyphBitmap Rasterize(char32_t code, float size, float outline, float shift) {
        // Without a resolution FreeType takes 72 dots per inch, where a point is a pixel.
        if (FT_Set_Char_Size(_face, 0, ToSixtyFourths(size), 0, 0)) return {};
        if (FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
        // The band alone would leave the middle of thick strokes empty, so the plain glyph is laid
        // into it. One load serves both, as RenderLoaded works on a copy.
        return outline > 0 ? Union(RenderLoaded(outline, shift), RenderLoaded(0, shift)) : RenderLoaded(0, shift);
    }

private:
    std::vector<std::uint8_t> Table(FT_ULong tag) const {
        FT_ULong length = 0;
        FT_Load_Sfnt_Table(_face, tag, 0, nullptr, &length);
        std::vector<std::uint8_t> bytes(length);
        if (FT_Load_Sfnt_Table(_face, tag, 0, bytes.data(), &length)) bytes.clear();
        return bytes;
    }

    /// With a `stroke`, a band that reaches so far to either side of the contours. Widening them outwards only would
    /// not do: those of some icons run the wrong way round.
    GlyphBitmap RenderLoaded(float stroke, float shift) {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(_face->glyph, &glyph)) return {};
        if (stroke > 0) {
            FT_Stroker_Set(_stroker, ToSixtyFourths(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, _stroker, true);
        }
        FT_Vector origin{ToSixtyFourths(shift), 0};
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true);
        // Taken only here because the calls above free the glyph they are given and put another in
        // its place. If the rendering failed, it is the unrendered one that is freed.
        const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owner(glyph, FT_Done_Glyph);
        return failed ? GlyphBitmap() : CopyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }

    FT_Face _face = nullptr;
    FT_Stroker _stroker;
    std::unordered_map<char32_t, float> _advances;
    std::optional<KerningTable> _kerning;
};

Fonts::Fonts(std::filesystem::path shareFolder) : _shareFolder(std::move(shareFolder)) {}

// Stands here because Library and Face are incomplete in the header. Members go in reverse order,
// so the faces close before the library.
Fonts::~Fonts() = default;

void Fonts::CheckInstalled() const {
    for (int face = 0; face < kFaceCount; ++face) {
        if (!std::ifstream(FileOf(face))) FailMissing(FileOf(face), PackageOf(face));
    }
}

float Fonts::Advance(Glyph glyph) { return FaceOf(glyph.weight).Advance(glyph.code); }

float Fonts::Kerning(Glyph left, Glyph right) {
    // Each face has its own table, so a pair across weights has no kerning.
    return left.weight == right.weight ? FaceOf(left.weight).Kerning(left.code, right.code) : 0;
}

GlyphBitmap Fonts::Rasterize(Glyph glyph, float size, float outline, float shift) {
    return FaceOf(glyph.weight).Rasterize(glyph.code, size, outline, shift);
}

char32_t Fonts::IconNamed(const std::string& name) {
    if (_icons.empty()) ReadIconNames();
    const auto icon = _icons.find(name);
    if (icon == _icons.end()) Fail("there is no icon '{}'", name);
    return icon->second;
}

Fonts::Face& Fonts::FaceOf(int weight) {
    // Rounds to the nearest hundred: 649 gives 6, SemiBold, and 650 gives 7, Bold. kIconFont has
    // to be told apart first, as the clamp would turn it into 100.
    const int index = weight == Glyph::kIconFont ? 0 : (Clamp(weight, 100, 900) + 50) / 100;
    if (!_library) _library = std::make_unique<Library>();
    if (!_faces[index]) _faces[index] = std::make_unique<Face>(*_library, FileOf(index), PackageOf(index));
    return *_faces[index];
}

std::filesystem::path Fonts::FileOf(int face) const {
    if (face == 0) return _shareFolder / kIconFile;
    return _shareFolder / fmt::format("fonts/opentype/inter/Inter-{}.otf", kWeightNames[face - 1]);
}

/// The font has no glyph names. Its package lists them in lines such as `"zoom_in": e8ff,`.
void Fonts::ReadIconNames() {
    constexpr std::string_view kSeparator = "\": ";
    std::ifstream file(_shareFolder / kIconNamesFile);
    for (std::string line; std::getline(file, line);) {
        // With the example's first quote at 0, start is 1 and end 8, which leaves the 7 characters
        // of zoom_in. Without any quote start wraps to 0, but then end is npos too and the line is
        // skipped.
        const std::size_t start = line.find('"') + 1, end = line.find(kSeparator);
        if (end == line.npos) continue;
        std::uint32_t code = 0;
        std::from_chars(line.data() + end + kSeparator.size(), line.data() + line.size(), code, 16);
        _icons[line.substr(start, end - start)] = code;
    }
    // A file that cannot be opened yields no lines, so it ends here too.
    if (_icons.empty()) FailMissing(_shareFolder / kIconNamesFile, kIconPackage);
}

}  // namespace engine
