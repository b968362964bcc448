// Images: creation, loading, strips, handles, masks, grabs and pixel maps.
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"

namespace {

// When set, each image made afterwards by NewImage gets its handle at its centre; images made
// earlier keep theirs.
bool g_auto_mid_handle = false;
// These flags are used wherever a caller passes -1 (see ResolveFlags); AutoImageFlags changes them
// but ignores -1 itself.
int g_auto_flags = MASKEDIMAGE | FILTEREDIMAGE;
// The mask colour in force now, each part kept in 0..255 by SetMaskColor. NewImage copies it into
// each image, and GrabImage masks with it as it stands at the grab.
int g_mask_r = 0, g_mask_g = 0, g_mask_b = 0;

// -1 selects the current defaults; any other value, 0 included, is taken as given.
int ResolveFlags(int flags) {
    return flags == -1 ? g_auto_flags : flags;
}

// Returns nullptr for a non-positive size or frame count. The frames are only sized here, and
// callers fill their pixels. With the mid handle on, a 33 x 20 image gets its handle at (16.5,
// 10).
Image* NewImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
    auto* image = new Image;
    image->width = width;
    image->height = height;
    image->flags = flags;
    image->maskR = g_mask_r;
    image->maskG = g_mask_g;
    image->maskB = g_mask_b;
    image->frames.resize(static_cast<size_t>(frames));
    if (g_auto_mid_handle) {
        image->hx = static_cast<float>(width) * 0.5f;
        image->hy = static_cast<float>(height) * 0.5f;
    }
    return image;
}

using PixmapPtr = std::unique_ptr<Pixmap, void (*)(Pixmap*)>;

// A decoded cell as a frame holds it: masked when the image is masked and the cell has no
// alpha of its own, otherwise taken as it is.
Pixmap* FramePixels(const Image& image, const Pixmap& cell) {
    // Either way the result is a newly created RGBA32 pixel map owned by the caller, which
    // SetFramePixels and RestorePixels store straight into a frame.
    return (image.flags & MASKEDIMAGE) && !cell.HasAlpha()
               ? MaskPixmap(cell, image.maskR, image.maskG, image.maskB)
               : ConvertToRGBA(cell);
}

// Frees the frame's old map and bumps pixelGen, the same counter UnlockImage bumps, so the frame
// counts as changed and is uploaded again when next drawn.
void SetFramePixels(Image* image, int frame, const Pixmap& cell) {
    Pixmap* rgba = FramePixels(*image, cell);
    ImageFrameData& f = image->frames[static_cast<size_t>(frame)];
    FreePixmap(f.pixels);
    f.pixels = rgba;
    f.pixelGen++;
}

// Copies the w x h block at (x, y) of a pixmap into a new pixmap of the same format.
Pixmap* CutCell(const Pixmap& src, int x, int y, int w, int h) {
    // There is no bounds check, so the block must lie inside src. Rows are copied byte for byte:
    // for RGB24, a block at x = 10 starts 30 bytes into its row.
    Pixmap* cell = CreatePixmap(w, h, src.format);
    const int bpp = src.BytesPerPixel();
    for (int row = 0; row < h; ++row) {
        const uint8_t* from = src.Row(y + row) + x * bpp;
        std::copy(from, from + w * bpp, cell->Row(row));
    }
    return cell;
}

// Cell i of a strip of w x h cells, cut left to right and then row by row.
Pixmap* CutStripCell(const Pixmap& picture, int w, int h, int i) {
    // Columns that do not hold a whole cell are ignored: a 100-pixel-wide strip of 32-pixel cells
    // has 3 per row, so cell 4 is cut at (32, h). perRow must be at least 1, which the callers'
    // cell-count checks ensure.
    const int perRow = picture.width / w;
    return CutCell(picture, (i % perRow) * w, (i / perRow) * h, w, h);
}

// The image's pixels are about to change: they are its own from now on, never freed after
// an upload, so every frame gets its pixel map back first.
void OwnPixels(Image* image) {
    // The order matters: RestorePixels needs source to reload freed frames. Once source is
    // cleared, AfterUpload no longer frees the maps and nothing could make them again.
    RestorePixels(*image);
    image->source.clear();
}

}  // namespace

void AutoMidHandle(bool on) {
    g_auto_mid_handle = on;
}

void AutoImageFlags(int flags) {
    if (flags != -1) g_auto_flags = flags;
}

int GetAutoImageFlags() {
    return g_auto_flags;
}

// Only the low byte of each part is kept: 256 becomes 0 and -1 becomes 255.
void SetMaskColor(int r, int g, int b) {
    g_mask_r = r & 255;
    g_mask_g = g & 255;
    g_mask_b = b & 255;
}

void GetMaskColor(int& r, int& g, int& b) {
    r = g_mask_r;
    g = g_mask_g;
    b = g_mask_b;
}

// CreatePixmap fills the maps with zeros, so every pixel starts as transparent black. The image
// gets no source, so its maps are never freed after an upload.
Image* CreateImage(int width, int height, int frames, int flags) {
    Image* image = NewImage(width, height, frames, ResolveFlags(flags) | DYNAMICIMAGE);
    if (!image) return nullptr;
    for (auto& f : image->frames) f.pixels = CreatePixmap(width, height, PixFormat::RGBA32);
    return image;
}

Image* LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                     int flags) {
    // The decoded picture is freed on every return; the frames hold converted copies of it.
    PixmapPtr picture(LoadPixmap(url), FreePixmap);
    if (!picture) return nullptr;
    Image* image = AnimImageFromPixmap(*picture, cellW, cellH, first, count, flags);
    if (image) {
        // Recording the url, first cell and strip lets RestorePixels cut the same cells from a
        // fresh load of the picture.
        image->source = url;
        image->firstCell = first;
        image->strip = true;
    }
    return image;
}

Image* AnimImageFromPixmap(const Pixmap& picture, int cellW, int cellH, int first, int count,
                           int flags) {
    if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
    const int perRow = picture.width / cellW;
    const int rows = picture.height / cellH;
    // 64-bit sums keep a huge first or count from overflowing. A 128 x 64 picture of 32 x 32 cells
    // holds 4 x 2 = 8 cells, so first 6 with count 3 would need a ninth and is refused.
    if (static_cast<int64_t>(first) + count > static_cast<int64_t>(perRow) * rows) return nullptr;
    Image* image = NewImage(cellW, cellH, count, ResolveFlags(flags));
    // Frame k holds cell first + k; each cut cell is freed once its converted copy is stored.
    for (int k = 0; k < count; ++k) {
        const int i = first + k;
        PixmapPtr cell(CutStripCell(picture, cellW, cellH, i), FreePixmap);
        SetFramePixels(image, k, *cell);
    }
    return image;
}

Image* LoadImage(const std::string& url, int flags) {
    PixmapPtr picture(LoadPixmap(url), FreePixmap);
    if (!picture) return nullptr;
    Image* image = ImageFromPixmap(*picture, flags);
    // Only loaded images get a source, which is what lets KeepPixelsInTextures free and reload
    // their pixels.
    if (image) image->source = url;
    return image;
}

Image* ImageFromPixmap(const Pixmap& pixmap, int flags) {
    // A pixmap with zero width or height yields nullptr from NewImage.
    Image* image = NewImage(pixmap.width, pixmap.height, 1, ResolveFlags(flags));
    if (image) SetFramePixels(image, 0, pixmap);
    return image;
}

void FreeImage(Image* image) {
    if (!image) return;
    // Each frame's GPU resources are released before its pixel map; a null image is ignored.
    for (auto& f : image->frames) {
        gl::ReleaseFrame(f);
        FreePixmap(f.pixels);
    }
    delete image;
}

void SetImageHandle(Image* image, float x, float y) {
    if (!image) return;
    image->hx = x;
    image->hy = y;
}

// Each of these getters answers 0 for a null image.
float ImageHandleX(const Image* image) {
    return image ? image->hx : 0;
}
float ImageHandleY(const Image* image) {
    return image ? image->hy : 0;
}
int ImageWidth(const Image* image) {
    return image ? image->width : 0;
}
int ImageHeight(const Image* image) {
    return image ? image->height : 0;
}
int ImageFrames(const Image* image) {
    return image ? static_cast<int>(image->frames.size()) : 0;
}
int ImageFlags(const Image* image) {
    return image ? image->flags : 0;
}

int ImageMaskColor(const Image* image) {
    // The recorded parts are already in 0..255, so they pack without masking: (255, 0, 128) gives
    // 0xFF0080.
    return image ? (image->maskR << 16) | (image->maskG << 8) | image->maskB : 0;
}

const Pixmap* ImagePixmap(const Image* image, int frame) {
    if (!image || frame < 0 || frame >= ImageFrames(image)) return nullptr;
    // A freed pixel map is made again: the image shows the same pixels either way. Asked for,
    // the maps stay from now on, so that no upload frees what the caller holds.
    Image& owner = *const_cast<Image*>(image);
    owner.pixelsInTextures = false;
    const ImageFrameData& f = owner.frames[static_cast<size_t>(frame)];
    // RestorePixels rebuilds every missing frame, not just this one, from one load of the picture.
    // When it fails (no source, unreadable picture), nullptr comes back.
    if (!f.pixels) RestorePixels(owner);
    return f.pixels;
}

Pixmap* LockImage(Image* image, int frame) {
    if (!image || frame < 0 || frame >= ImageFrames(image)) return nullptr;
    // OwnPixels restores any freed map and drops the source, so changes made through the returned
    // map are never overwritten by a reload. The result is nullptr when the map could not be
    // restored.
    OwnPixels(image);
    return image->frames[static_cast<size_t>(frame)].pixels;
}

void KeepPixelsInTextures(Image* image) {
    // Only sets the flag; the freeing happens per frame in AfterUpload, and only for images with a
    // source.
    if (image) image->pixelsInTextures = true;
}

bool RestorePixels(Image& image) {
    auto missing = [](const ImageFrameData& f) { return !f.pixels; };
    // Nothing to do when every frame still has its map.
    if (std::none_of(image.frames.begin(), image.frames.end(), missing)) return true;
    if (image.source.empty()) return false;
    // The whole picture is decoded once for all missing frames.
    PixmapPtr picture(LoadPixmap(image.source), FreePixmap);
    if (!picture) return false;
    for (size_t k = 0; k < image.frames.size(); ++k) {
        ImageFrameData& f = image.frames[k];
        if (f.pixels) continue;
        // Strip frame k is cut again at cell firstCell + k, with the image's size as the cell
        // size; a single picture is converted whole.
        if (image.strip) {
            PixmapPtr cell(CutStripCell(*picture, image.width, image.height,
                                        image.firstCell + static_cast<int>(k)),
                           FreePixmap);
            f.pixels = FramePixels(image, *cell);
        } else {
            f.pixels = FramePixels(image, *picture);
        }
    }
    // Checked again because FramePixels can still fail for a frame.
    return std::none_of(image.frames.begin(), image.frames.end(), missing);
}

void AfterUpload(Image& image, ImageFrameData& frame) {
    // Frees only when the image asked for it and has a source to reload from. Images that were
    // created, grabbed or locked, or whose pixels were asked for, keep their maps.
    if (!image.pixelsInTextures || image.source.empty()) return;
    FreePixmap(frame.pixels);
    frame.pixels = nullptr;
}

void UnlockImage(Image* image, int frame) {
    // Only bumps the change counter, since the pixels were changed in place through LockImage.
    // Invalid images or frames are ignored.
    if (image && frame >= 0 && frame < ImageFrames(image))
        image->frames[static_cast<size_t>(frame)].pixelGen++;
}

void PrepareImages(const std::vector<Image*>& images) {
    gl::PrepareFrames(images.data(), static_cast<int>(images.size()));
}

void GrabImage(Image* image, int x, int y, int frame) {
    GraphicsContext* ctx = CurrentGraphics();
    // Without a current graphics context nothing is grabbed.
    if (!image || !ctx || frame < 0 || frame >= ImageFrames(image)) return;
    // Without this, AfterUpload could free the grabbed pixels and a reload would bring back the
    // picture's pixels instead.
    OwnPixels(image);
    const int w = image->width, h = image->height;
    // Read the block; what lies outside the buffer stays marked as outside.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    gl::ReadPixels(*ctx, x, y, w, h, rgba.data());
    // Tests buffer coordinates against the context's size: with x = -5, pixels px 0..4 are
    // outside.
    auto inside = [&](int px, int py) {
        const int bx = x + px, by = y + py;
        return bx >= 0 && by >= 0 && bx < ctx->width && by < ctx->height;
    };
    // RGB24 drops the alpha read back, so MaskPixmap masks by colour (an RGBA32 source would be
    // copied unchanged). Outside pixels get the mask colour, which keeps them out of the neighbour
    // averages that masked pixels take their colour from.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> rgb(CreatePixmap(w, h, PixFormat::RGB24),
                                                   FreePixmap);
    for (int py = 0; py < h; ++py) {
        uint8_t* row = rgb->Row(py);
        for (int px = 0; px < w; ++px) {
            const uint8_t* s = &rgba[(static_cast<size_t>(py) * w + px) * 4];
            const bool in = inside(px, py);
            row[px * 3 + 0] = in ? s[0] : static_cast<uint8_t>(g_mask_r);
            row[px * 3 + 1] = in ? s[1] : static_cast<uint8_t>(g_mask_g);
            row[px * 3 + 2] = in ? s[2] : static_cast<uint8_t>(g_mask_b);
        }
    }
    // Masks with the colour in force now, not the one recorded in the image at its creation.
    Pixmap* result = (image->flags & MASKEDIMAGE) ? MaskPixmap(*rgb, g_mask_r, g_mask_g, g_mask_b)
                                                  : ConvertToRGBA(*rgb);
    // Outside pixels end as transparent black in any case; without masking, ConvertToRGBA would
    // have left them opaque.
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            if (!inside(px, py)) {
                uint8_t* d = result->Row(py) + px * 4;
                d[0] = d[1] = d[2] = d[3] = 0;
            }
        }
    }
    // Bumping pixelGen makes the grabbed pixels upload again when the frame is next drawn.
    ImageFrameData& f = image->frames[static_cast<size_t>(frame)];
    FreePixmap(f.pixels);
    f.pixels = result;
    f.pixelGen++;
}
