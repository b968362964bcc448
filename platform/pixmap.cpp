// Pixel maps, the PNG (libpng) and JPEG (libjpeg) decoders, and masking with a colour.
//
// Both libraries report errors by longjmp. Each decoder keeps everything that needs cleaning up
// in a heap-allocated state object whose address is handed to the library (so the compiler
// cannot keep its fields in registers across the setjmp) and that is owned by a unique_ptr
// declared before setjmp and never changed afterwards; after a longjmp the unique_ptr's
// destructor frees the library structures, the row table and a half-made pixel map.
// No C++ object with a destructor lives in a frame that a longjmp skips.
#include "platform/pixmap.h"

#include <jpeglib.h>
#include <png.h>
#include <setjmp.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/store.h"
#include "platform/stream.h"

namespace {

struct PixmapDeleter {
    void operator()(Pixmap* p) const { FreePixmap(p); }
};
using PixmapPtr = std::unique_ptr<Pixmap, PixmapDeleter>;

bool ValidFormat(PixFormat f) {
    return f == PixFormat::Grey8 || f == PixFormat::RGB24 || f == PixFormat::RGBA32;
}

// True when the pixmap's buffer holds what its size and format say.
bool WellFormed(const Pixmap& p) {
    return p.width >= 0 && p.height >= 0 && ValidFormat(p.format) &&
           p.pixels.size() >= static_cast<size_t>(p.width) * p.height * p.BytesPerPixel();
}

// ---------------------------------------------------------------------------------------------
// PNG

struct PngState {
    Stream* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_bytep> rows;
    PixmapPtr pix;

    ~PngState() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

[[noreturn]] void PngError(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);  // silent: a failed decode yields no picture, nothing is reported
}

void PngWarning(png_structp, png_const_charp) {}

// Reads exactly n bytes from the stream or fails the decode; never reads past the stream's end.
void PngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* st = static_cast<PngState*>(png_get_io_ptr(png));
    while (n > 0) {
        const int want = n > static_cast<png_size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
        const int got = st->stream->Read(out, want);
        if (got <= 0) png_error(png, "truncated PNG");
        out += got;
        n -= static_cast<png_size_t>(got);
    }
}

// zlib's deflate cannot expand better than 1032:1; raw image data that would need more than
// this from the bytes left in the stream cannot be there, so the header is refused before any
// pixel buffer is allocated.
constexpr uint64_t kDeflateMaxRatio = 1032;
constexpr uint64_t kDeflateSlack = 4096;

}  // namespace

Pixmap* CreatePixmap(int width, int height, PixFormat format) {
    if (width < 0 || height < 0 || !ValidFormat(format)) return nullptr;
    const uint64_t pitch = static_cast<uint64_t>(width) * static_cast<int>(format);
    if (pitch > static_cast<uint64_t>(INT_MAX)) return nullptr;  // Pitch() is an int
    try {
        auto* p = new Pixmap;
        p->width = width;
        p->height = height;
        p->format = format;
        try {
            p->pixels.assign(static_cast<size_t>(pitch) * static_cast<size_t>(height), 0);
        } catch (...) {
            delete p;
            return nullptr;
        }
        return p;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void FreePixmap(Pixmap* pixmap) {
    delete pixmap;
}

Pixmap* DecodePNG(Stream& stream) {
    // The signature is checked by hand so that a non-PNG never reaches libpng.
    png_byte sig[8];
    if (stream.Read(sig, 8) != 8 || png_sig_cmp(sig, 0, 8) != 0) return nullptr;

    std::unique_ptr<PngState> st(new PngState);
    st->stream = &stream;
    st->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, st.get(), PngError, PngWarning);
    if (!st->png) return nullptr;
    st->info = png_create_info_struct(st->png);
    if (!st->info) return nullptr;

    if (setjmp(png_jmpbuf(st->png))) {
        return nullptr;  // st frees everything
    }
    png_structp png = st->png;
    png_infop info = st->info;

    png_set_read_fn(png, st.get(), PngRead);
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    // Every ancillary chunk but tRNS is skipped unread: no gamma, sRGB, iCCP or cHRM handling,
    // the samples are used as stored (and no profile check can fail a picture).
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_benign_errors(png, 1);

    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int bit_depth = 0, color_type = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bit_depth, &color_type, &interlace, nullptr, nullptr);
    if (static_cast<uint64_t>(width) * height > static_cast<uint64_t>(kMaxPicturePixels)) {
        return nullptr;
    }
    const uint64_t stored_row =
        (static_cast<uint64_t>(width) * png_get_channels(png, info) * bit_depth + 7) / 8;
    const uint64_t left = static_cast<uint64_t>(std::max(0, stream.Size() - stream.Pos()));
    if ((stored_row + 1) * height > left * kDeflateMaxRatio + kDeflateSlack) return nullptr;

    const bool has_trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (color_type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (color_type == PNG_COLOR_TYPE_GRAY && bit_depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (has_trns) png_set_tRNS_to_alpha(png);
    if (bit_depth == 16) png_set_strip_16(png);  // keeps the high byte
    // Grey with alpha (its own or from tRNS) has no pixel format of ours: widen it to RGBA.
    if ((color_type & PNG_COLOR_MASK_COLOR) == 0 &&
        ((color_type & PNG_COLOR_MASK_ALPHA) != 0 || has_trns)) {
        png_set_gray_to_rgb(png);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    PixFormat format;
    switch (png_get_channels(png, info)) {
        case 1:
            format = PixFormat::Grey8;
            break;
        case 3:
            format = PixFormat::RGB24;
            break;
        case 4:
            format = PixFormat::RGBA32;
            break;
        default:
            return nullptr;
    }
    if (png_get_bit_depth(png, info) != 8) return nullptr;

    st->pix.reset(CreatePixmap(static_cast<int>(width), static_cast<int>(height), format));
    if (!st->pix) return nullptr;
    if (png_get_rowbytes(png, info) != static_cast<size_t>(st->pix->Pitch())) return nullptr;
    st->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) st->rows[y] = st->pix->Row(static_cast<int>(y));

    png_read_image(png, st->rows.data());
    png_read_end(png, nullptr);
    return st->pix.release();
}

// ---------------------------------------------------------------------------------------------
// JPEG

namespace {

struct JpegState {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    jmp_buf jump;
    std::string bytes;
    PixmapPtr pix;

    JpegState() {
        std::memset(&cinfo, 0, sizeof cinfo);
        std::memset(&err, 0, sizeof err);
    }
    // Safe on a zeroed or half-made decompressor: it frees only what its memory manager holds.
    ~JpegState() { jpeg_destroy_decompress(&cinfo); }
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
    auto* st = static_cast<JpegState*>(cinfo->client_data);
    longjmp(st->jump, 1);
}

void JpegOutputMessage(j_common_ptr) {}  // silent

// Counts corrupt-data warnings (level -1), which a finished decode then refuses.
void JpegEmitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) cinfo->err->num_warnings++;
}

}  // namespace

Pixmap* DecodeJPEG(Stream& stream) {
    // A JPEG starts with the start-of-image marker FF D8 FF.
    unsigned char soi[3];
    if (stream.Read(soi, 3) != 3 || soi[0] != 0xFF || soi[1] != 0xD8 || soi[2] != 0xFF) {
        return nullptr;
    }

    std::unique_ptr<JpegState> st(new JpegState);
    st->bytes.assign(reinterpret_cast<const char*>(soi), 3);
    st->bytes += ReadAllBytes(stream);

    jpeg_decompress_struct* cinfo = &st->cinfo;
    cinfo->err = jpeg_std_error(&st->err);
    st->err.error_exit = JpegErrorExit;
    st->err.output_message = JpegOutputMessage;
    st->err.emit_message = JpegEmitMessage;
    cinfo->client_data = st.get();

    if (setjmp(st->jump)) {
        return nullptr;  // st destroys the decompressor and any half-made pixel map
    }
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(st->bytes.data()),
                 static_cast<unsigned long>(st->bytes.size()));
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) return nullptr;

    PixFormat format;
    if (cinfo->num_components == 3) {
        cinfo->out_color_space = JCS_RGB;
        format = PixFormat::RGB24;
    } else if (cinfo->num_components == 1) {
        cinfo->out_color_space = JCS_GRAYSCALE;
        format = PixFormat::Grey8;
    } else {
        return nullptr;
    }
    if (cinfo->image_width > static_cast<JDIMENSION>(kMaxPictureSide) ||
        cinfo->image_height > static_cast<JDIMENSION>(kMaxPictureSide) ||
        static_cast<uint64_t>(cinfo->image_width) * cinfo->image_height >
            static_cast<uint64_t>(kMaxPicturePixels)) {
        return nullptr;
    }

    jpeg_start_decompress(cinfo);
    if (cinfo->output_components != static_cast<int>(format)) return nullptr;
    st->pix.reset(CreatePixmap(static_cast<int>(cinfo->output_width),
                               static_cast<int>(cinfo->output_height), format));
    if (!st->pix) return nullptr;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = st->pix->Row(static_cast<int>(cinfo->output_scanline));
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    if (st->err.num_warnings > 0) return nullptr;  // truncated or corrupt data
    return st->pix.release();
}

// ---------------------------------------------------------------------------------------------
// Loading, masking, conversion

namespace {

Pixmap* DecodeUrl(const std::string& url) {
    Stream* stream = OpenStream(url, true, false);
    if (!stream) return nullptr;
    stream->Seek(0);
    Pixmap* pix = DecodePNG(*stream);
    if (!pix) {
        stream->Seek(0);
        pix = DecodeJPEG(*stream);
    }
    CloseStream(stream);
    return pix;
}

// The embedded pictures decoded ahead: workers take them in registration order; a load takes
// its own, decoding it itself when no worker has begun it.
class Ahead {
public:
    void Start() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& name : EmbeddedFileNames()) {
            const unsigned char* d = EmbeddedFileData(name.c_str());
            const int n = EmbeddedFileLength(name.c_str());
            const bool png = n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0;
            const bool jpeg = n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
            if ((png || jpeg) && index_.emplace(name, items_.size()).second)
                items_.push_back({name, kQueued, nullptr});
        }
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        const size_t count = std::min<size_t>({kMaxWorkers, cores - 1, items_.size()});
        while (workers_.size() < count) workers_.emplace_back([this] { Work(); });
    }

    // The picture's pixel map when it was in the set and not yet taken.
    bool Take(const std::string& name, Pixmap*& out) {
        std::unique_lock<std::mutex> lock(mutex_);
        auto it = index_.find(name);
        if (it == index_.end()) return false;
        Item& item = items_[it->second];
        if (item.state == kTaken) return false;
        if (item.state == kQueued) {
            item.state = kTaken;
            lock.unlock();
            out = DecodeUrl(EmbeddedUrl(name));
            return true;
        }
        ready_.wait(lock, [&] { return item.state == kReady; });
        item.state = kTaken;
        out = item.pixmap;
        item.pixmap = nullptr;
        return true;
    }

    ~Ahead() {
        for (std::thread& t : workers_) t.join();
        for (Item& item : items_) FreePixmap(item.pixmap);
    }

private:
    static constexpr size_t kMaxWorkers = 4;
    enum State { kQueued, kDecoding, kReady, kTaken };
    struct Item {
        std::string name;
        State state;
        Pixmap* pixmap;
    };

    void Work() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            while (next_ < items_.size() && items_[next_].state != kQueued) ++next_;
            if (next_ == items_.size()) return;
            Item& item = items_[next_];
            item.state = kDecoding;
            const std::string url = EmbeddedUrl(item.name);
            lock.unlock();
            Pixmap* pix = DecodeUrl(url);
            lock.lock();
            item.pixmap = pix;
            item.state = kReady;
            ready_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<Item> items_;  // never reallocated once workers run: Start runs once
    std::unordered_map<std::string, size_t> index_;
    size_t next_ = 0;
    std::vector<std::thread> workers_;
};

Ahead& TheAhead() {
    static Ahead ahead;
    return ahead;
}

}  // namespace

void DecodeEmbeddedPicturesAhead() {
    static std::once_flag once;
    std::call_once(once, [] { TheAhead().Start(); });
}

Pixmap* LoadPixmap(const std::string& url) {
    const std::string prefix = kEmbeddedPrefix;
    Pixmap* ahead = nullptr;
    if (url.compare(0, prefix.size(), prefix) == 0 &&
        TheAhead().Take(url.substr(prefix.size()), ahead))
        return ahead;
    return DecodeUrl(url);
}

namespace {

// Masking for a Grey8 (Bpp 1) or RGB24 (Bpp 3) source; out is RGBA32 of the same size.
template <int Bpp>
void MaskInto(const Pixmap& source, int r, int g, int b, Pixmap& out) {
    const int w = source.width, h = source.height;
    auto red = [](const uint8_t* p) { return p[0]; };
    auto green = [](const uint8_t* p) { return Bpp == 1 ? p[0] : p[1]; };
    auto blue = [](const uint8_t* p) { return Bpp == 1 ? p[0] : p[2]; };

    // Which source pixels are exactly the mask colour (read from the unmasked picture only).
    std::vector<uint8_t> is_mask(static_cast<size_t>(w) * h);
    bool any = false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* s = source.Row(y);
        uint8_t* m = is_mask.data() + static_cast<size_t>(y) * w;
        uint8_t* d = out.Row(y);
        for (int x = 0; x < w; ++x, s += Bpp, d += 4) {
            const bool masked = red(s) == r && green(s) == g && blue(s) == b;
            m[x] = masked;
            any |= masked;
            d[0] = red(s);
            d[1] = green(s);
            d[2] = blue(s);
            d[3] = 255;
        }
    }
    if (!any) return;

    for (int y = 0; y < h; ++y) {
        const uint8_t* m = is_mask.data() + static_cast<size_t>(y) * w;
        uint8_t* d = out.Row(y);
        for (int x = 0; x < w; ++x) {
            if (!m[x]) continue;
            // Mean colour of the non-mask neighbours in the 3 x 3 block, clipped at the edges.
            int sum_r = 0, sum_g = 0, sum_b = 0, count = 0;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
                const uint8_t* row = source.Row(ny);
                const uint8_t* mrow = is_mask.data() + static_cast<size_t>(ny) * w;
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
                    if (mrow[nx]) continue;  // the centre too
                    const uint8_t* n = row + static_cast<size_t>(nx) * Bpp;
                    sum_r += red(n);
                    sum_g += green(n);
                    sum_b += blue(n);
                    ++count;
                }
            }
            uint8_t* q = d + static_cast<size_t>(x) * 4;
            q[0] = static_cast<uint8_t>(count ? sum_r / count : 0);
            q[1] = static_cast<uint8_t>(count ? sum_g / count : 0);
            q[2] = static_cast<uint8_t>(count ? sum_b / count : 0);
            q[3] = 0;
        }
    }
}

}  // namespace

Pixmap* MaskPixmap(const Pixmap& source, int r, int g, int b) {
    if (!WellFormed(source)) return nullptr;
    Pixmap* out = CreatePixmap(source.width, source.height, PixFormat::RGBA32);
    if (!out) return nullptr;
    switch (source.format) {
        case PixFormat::RGBA32:  // its own alpha decides: copied unchanged
            std::copy_n(source.pixels.begin(), out->pixels.size(), out->pixels.begin());
            break;
        case PixFormat::RGB24:
            MaskInto<3>(source, r, g, b, *out);
            break;
        case PixFormat::Grey8:
            MaskInto<1>(source, r, g, b, *out);
            break;
    }
    return out;
}

Pixmap* ConvertToRGBA(const Pixmap& source) {
    if (!WellFormed(source)) return nullptr;
    Pixmap* out = CreatePixmap(source.width, source.height, PixFormat::RGBA32);
    if (!out) return nullptr;
    const int bpp = source.BytesPerPixel();
    for (int y = 0; y < source.height; ++y) {
        const uint8_t* s = source.Row(y);
        uint8_t* d = out->Row(y);
        for (int x = 0; x < source.width; ++x, s += bpp, d += 4) {
            d[0] = s[0];
            d[1] = bpp == 1 ? s[0] : s[1];
            d[2] = bpp == 1 ? s[0] : s[2];
            d[3] = bpp == 4 ? s[3] : 255;
        }
    }
    return out;
}
