// Image fonts rendered with FreeType; font files found with fontconfig.
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/draw.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

// A rendered character as kept in ImageFont::glyphs. DrawText puts the image's top-left at (pen +
// x, y) from the text's origin and then moves the pen right by advance. All values are whole
// pixels.
struct Glyph {
    Image* image = nullptr;  // nullptr for blank glyphs such as the space
    int x = 0, y = 0;        // bitmap corner from the pen's top-left
    int advance = 0;
};

// A font file mapped read-only: only the parts FreeType reads take memory, and those can be
// read again from the file.
struct FontBytes {
    // Starts as MAP_FAILED, so the destructor unmaps only a mapping that succeeded. FontFile
    // returns nullptr whenever the value is still MAP_FAILED after mmap.
    void* data = MAP_FAILED;
    size_t size = 0;
    ~FontBytes() {
        if (data != MAP_FAILED) munmap(data, size);
    }
};

// One FreeType face at one pixel size and style. Glyphs are rendered into images on first use by
// GlyphOf and freed by FreeImageFont. FreeImageFont calls FT_Done_Face before delete drops the
// file reference, so the mapped bytes outlive the face that reads them.
struct ImageFont {
    // FreeType reads the face from this memory, shared by the sizes of one font file.
    std::shared_ptr<const FontBytes> file;
    FT_Face face = nullptr;
    int size = 0;
    int style = 0;
    // Whole pixels, rounded by LoadImageFont from the 26.6 fixed-point size metrics.
    int ascent = 0;
    int height = 0;
    std::unordered_map<unsigned, Glyph> glyphs;
};

namespace {

FT_Library g_ft = nullptr;
// The fallback font of CurrentFont. g_default_tried makes the lookup happen once, so a failed
// search is not repeated on every draw and the fallback stays nullptr.
ImageFont* g_default_font = nullptr;
bool g_default_tried = false;

// Initialises FreeType on the first call. Once g_ft is set, later calls return true without
// touching the library.
bool EnsureFreeType() {
    return g_ft || FT_Init_FreeType(&g_ft) == 0;
}

// Returns the cached glyph or renders and caches it. A code that FreeType cannot load is cached as
// a blank glyph with advance 0, so it is not tried again. The returned reference stays valid when
// later glyphs are added, because unordered_map never moves its elements on rehash.
const Glyph& GlyphOf(ImageFont& font, unsigned code) {
    auto it = font.glyphs.find(code);
    if (it != font.glyphs.end()) return it->second;
    Glyph g;
    const FT_Int32 load =
        (font.style & SMOOTHFONT) ? FT_LOAD_RENDER : (FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
    if (FT_Load_Char(font.face, code, load) == 0) {
        FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        // The advance is in 26.6 fixed point, and the shift truncates it to whole pixels: 448
        // becomes 7.
        g.advance = static_cast<int>(slot->advance.x >> 6);
        g.x = slot->bitmap_left;
        // Rows from the top of the line down to the bitmap's top. With ascent 11 and bitmap_top 9
        // the bitmap starts 2 rows down.
        g.y = font.ascent - slot->bitmap_top;
        if (bm.width > 0 && bm.rows > 0) {
            Pixmap* pix = CreatePixmap(static_cast<int>(bm.width), static_cast<int>(bm.rows),
                                       PixFormat::RGBA32);
            for (unsigned row = 0; row < bm.rows; ++row) {
                // The pitch can be negative for bottom-up bitmaps, and the cast keeps the row
                // offset signed.
                const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
                uint8_t* dst = pix->Row(static_cast<int>(row));
                for (unsigned col = 0; col < bm.width; ++col) {
                    // Mono bitmaps hold one bit per pixel, most significant bit first. Column 10
                    // reads byte 1, bit 5, and gives coverage 0 or 255.
                    const uint8_t cover = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                              ? ((src[col >> 3] >> (7 - (col & 7))) & 1) * 255
                                              : src[col];
                    // The colour is always white; the glyph's shape lives only in alpha.
                    dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
                    dst[col * 4 + 3] = cover;
                }
            }
            const int flags = (font.style & SMOOTHFONT) ? (FILTEREDIMAGE | MIPMAPPEDIMAGE) : 0;
            g.image = ImageFromPixmap(*pix, flags);
            // A handle at the corner lets DrawFrameAt's local offsets place the bitmap's top-left
            // exactly.
            SetImageHandle(g.image, 0, 0);
            FreePixmap(pix);
        }
    }
    return font.glyphs.emplace(code, g).first->second;
}

// Returns the font set for the current context, or else a 14-pixel smooth "sans" font found once.
// When that search fails, every text call sees nullptr and does nothing.
ImageFont* CurrentFont() {
    ImageFont* f = GetImageFont();
    if (f) return f;
    if (!g_default_tried) {
        g_default_tried = true;
        const std::string path = FindFontFile("sans");
        if (!path.empty()) g_default_font = LoadImageFont(path, 14, SMOOTHFONT);
    }
    return g_default_font;
}

// The font that SetImageFont and GetImageFont use while no graphics context is current.
ImageFont* g_detached_font = nullptr;

}  // namespace

// Parses the pattern, applies the configuration and default substitutions, and takes the best
// match's file path. It returns empty when fontconfig cannot start, the pattern does not parse, or
// the match has no file.
std::string FindFontFile(const std::string& pattern) {
    if (!FcInit()) return {};
    std::string result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!pat) return {};
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            result = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return result;
}

namespace {
// The bytes of a font file, mapped once while any font made from it lives.
std::shared_ptr<const FontBytes> FontFile(const std::string& path) {
    // Heap-allocated and never deleted, so it stays usable during exit. It holds weak pointers: a
    // path is mapped again only after every font using its mapping is gone.
    static auto& files = *new std::map<std::string, std::weak_ptr<FontBytes>>;
    // For a new path, operator[] inserts an empty weak_ptr, whose lock gives null.
    if (auto kept = files[path].lock()) return kept;
    // O_NONBLOCK keeps the open of a FIFO from hanging; the S_ISREG test below then rejects it.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    auto bytes = std::make_shared<FontBytes>();
    // Empty and non-regular files are never mapped, so data stays MAP_FAILED and the call returns
    // nullptr.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes->size = static_cast<size_t>(st.st_size);
        bytes->data = mmap(nullptr, bytes->size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping stays valid after its descriptor is closed.
    close(fd);
    if (bytes->data == MAP_FAILED) return nullptr;
    files[path] = bytes;
    return bytes;
}
}  // namespace

// Returns nullptr for a size of 0 or less, or when the file cannot be mapped. Each call makes its
// own face and glyph cache, even when another font already shares the file's bytes.
ImageFont* LoadImageFont(const std::string& path, int size, int style) {
    if (size <= 0 || !EnsureFreeType()) return nullptr;
    auto file = FontFile(path);
    if (!file) return nullptr;
    auto* font = new ImageFont;
    font->file = std::move(file);
    if (FT_New_Memory_Face(g_ft, static_cast<const FT_Byte*>(font->file->data),
                           static_cast<FT_Long>(font->file->size), 0, &font->face) != 0 ||
        FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(size)) != 0) {
        // The face exists only when FT_Set_Pixel_Sizes was what failed. Deleting the font then
        // drops its file reference.
        if (font->face) FT_Done_Face(font->face);
        delete font;
        return nullptr;
    }
    font->size = size;
    font->style = style;
    const FT_Size_Metrics& m = font->face->size->metrics;
    // Metrics are 26.6 fixed point and the descender is negative. Ascender 704 and descender -192
    // give ascent 11 and height round(896 / 64) = 14.
    font->ascent = static_cast<int>(std::lround(m.ascender / 64.0));
    font->height = static_cast<int>(std::lround((m.ascender - m.descender) / 64.0));
    return font;
}

void FreeImageFont(ImageFont* font) {
    if (!font) return;
    for (auto& [code, g] : font->glyphs) FreeImage(g.image);
    FT_Done_Face(font->face);
    delete font;
}

// Each graphics context keeps its own current font in its draw state. The detached slot is used
// only while no context is current.
void SetImageFont(ImageFont* font) {
    GraphicsContext* c = CurrentGraphics();
    (c ? c->state.font : g_detached_font) = font;
}

ImageFont* GetImageFont() {
    GraphicsContext* c = CurrentGraphics();
    return c ? c->state.font : g_detached_font;
}

int FontHeight(const ImageFont* font) {
    return font ? font->height : 0;
}

// Each byte of text is one character code; there is no multi-byte decoding. A repeated character
// adds its image again.
std::vector<Image*> GlyphImages(ImageFont* font, const std::string& text) {
    std::vector<Image*> images;
    if (!font) return images;
    for (unsigned char ch : text)
        if (Image* image = GlyphOf(*font, ch).image) images.push_back(image);
    return images;
}

// The width is the sum of the glyph advances, with no kerning. An empty text or a missing font
// gives 0.
int TextWidth(const std::string& text) {
    ImageFont* font = CurrentFont();
    if (!font) return 0;
    int w = 0;
    for (unsigned char ch : text) w += GlyphOf(*font, ch).advance;
    return w;
}

// The text is ignored: every string has the height of the current font's line.
int TextHeight(const std::string& /*text*/) {
    return FontHeight(CurrentFont());
}

// (x, y) is handed over as the untransformed point and each glyph's offset as a local corner. The
// current rotation and scale therefore turn the whole line about its origin, not each glyph about
// its own corner.
void DrawText(const std::string& text, float x, float y) {
    ImageFont* font = CurrentFont();
    if (!font) return;
    int pen = 0;
    for (unsigned char ch : text) {
        const Glyph& g = GlyphOf(*font, ch);
        if (g.image)
            gl::DrawFrameAt(g.image, 0, x, y, static_cast<float>(pen + g.x),
                            static_cast<float>(g.y));
        pen += g.advance;
    }
}
