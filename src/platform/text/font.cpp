/*
 * Finds the installed font for the text locale, shapes text into glyphs measured in ems, and draws
 * single glyphs as coverage maps. `Font::current` keeps one Font for each family and weight.
 * HarfBuzz shapes and FreeType draws from the same file and face index, so the glyph ids of
 * `shape` fit `rasterise`. The locale, the cache, and the size and stroker settings are shared
 * without a lock, so calls must not overlap between threads.
 */
#include "platform/text/font.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "platform/host/assets.h"

namespace platform {
namespace {

// The function is part of the type, so the owner stores nothing but the pointer. A unique_ptr does
// not call it for null.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

std::string currentLocale = "en";

// Tags are compared whole, and whatever is not listed, "en" and "ja" included, gets the last
// family. The views point at literals, so they stay valid as keys of the font cache.
std::string_view familyFor(std::string_view locale) {
    if (locale == "zh-CN") return "Noto Sans CJK SC";
    if (locale == "zh-TW") return "Noto Sans CJK TC";
    if (locale == "ko") return "Noto Sans CJK KR";
    return "Noto Sans CJK JP";
}

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile locate(const std::string& family, bool bold) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(),
                                                                   FC_WEIGHT, FcTypeInteger,
                                                                   bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> facts(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // Listing returns only fonts that fit the pattern, where matching would offer the nearest
    // substitute and hide that the family is missing.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), facts.get()));

    FcChar8* path = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw StartupError("the font " + family + " is not installed (package fonts-noto-cjk)");
    }
    // One file can hold several faces, and the index says which. It stays 0 when the pattern has
    // none.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // The path belongs to `found`, so it is copied into the result before that is freed.
    return {reinterpret_cast<const char*>(path), index};
}

FT_Pos toFixed(float pixels) {
    // FreeType counts in 64ths of a pixel: 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

}  // namespace

void setTextLocale(std::string_view locale) {
    currentLocale = locale;
}

const std::string& textLocale() {
    return currentLocale;
}

// Members are destroyed from the last to the first, so the stroker and the face go before the
// library they were made from. Keep the library on top.
struct Font::Faces {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

const Font& Font::current(bool bold) {
    static std::map<std::pair<std::string_view, bool>, Font> fonts;
    const std::pair key(familyFor(currentLocale), bold);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    // Fonts stay when the locale changes, and a map does not move its elements, so references
    // handed out earlier remain valid. A constructor that throws adds no entry.
    return fonts.try_emplace(key, std::string(key.first), bold).first->second;
}

Font::Font(const std::string& family, bool bold) : faces_(std::make_unique<Faces>()) {
    const FontFile file = locate(family, bold);
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Stroker stroker = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_Stroker_New(library, &stroker) == 0 &&
                        FT_New_Face(library, file.path.c_str(), file.index, &outlines) == 0;
    // The handles get their owners before the check, so whatever was opened before a failure is
    // released by the throw.
    faces_->library.reset(library);
    faces_->outlines.reset(outlines);
    faces_->stroker.reset(stroker);
    if (!opened) throw StartupError("cannot read the font " + file.path);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.index));
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so the
    // local owners may let go at the end of the constructor.
    faces_->shaper.reset(hb_font_create(face.get()));
    // A new HarfBuzz font measures in the units of the face. With 1000 units to the em, an advance
    // of 500 becomes 0.5.
    faces_->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
}

// Stands here because the header only declares Faces, and deleting it needs the full type.
Font::~Font() = default;

std::vector<Font::Glyph> Font::shape(std::u32string_view characters) const {
    // Without ligatures a line can break, and a caret stand, between any two letters.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};

    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()),
                        static_cast<int>(characters.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(currentLocale.c_str(), -1));
    // Fills in only what is still unset, here the script, so the direction and the language set
    // before it are kept. The language lets the font choose regional forms.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(faces_->shaper.get(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = static_cast<float>(places[i].x_advance) * faces_->emsPerUnit,
                     .offset = Vec2(places[i].x_offset, places[i].y_offset) * faces_->emsPerUnit};
    }
    return glyphs;
}

Font::Coverage Font::rasterise(const Raster& raster) const {
    FT_Face face = faces_->outlines.get();
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels. Embedded bitmaps
    // are refused because the stroker needs an outline.
    if (FT_Set_Char_Size(face, 0, toFixed(raster.size), 72, 72) != 0 ||
        FT_Load_Glyph(face, raster.glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (raster.outline > 0) {
        FT_Stroker_Set(faces_->stroker.get(), toFixed(raster.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, which is the shape grown by the radius, and frees the glyph
        // that it replaces.
        FT_Glyph_StrokeBorder(&glyph, faces_->stroker.get(), false, true);
    }
    // Moves the outline before it is drawn, so a shift of 0.25, or 16 units, changes how much of
    // each pixel is covered.
    FT_Vector shift{toFixed(raster.shift), 0};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true) == 0;
    // Success has replaced the outline by a bitmap and failure has left it, so ownership starts
    // only now, with whichever `glyph` points to.
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    if (!drawn) return {};

    // The cast holds only after the conversion has succeeded.
    const auto& [root, left, top, bitmap] = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Coverage coverage{left, top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int row = 0; row < coverage.height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one without the padding. A glyph with no rows leaves `values` empty.
        const std::uint8_t* first = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), first, first + coverage.width);
    }
    return coverage;
}

}  // namespace platform
