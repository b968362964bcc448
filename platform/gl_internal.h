// Internals shared by the drawing modules: the one GL context, the texture atlas, the
// batching renderer and the drawing contexts. Game code never includes this.
#pragma once

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Image;
struct ImageFont;
struct Pixmap;
struct SolidMap;

// Per-context drawing state.
struct DrawState {
    float r = 255, g = 255, b = 255;
    float alpha = 1.0f;
    int blend = 1;  // mask blend, the default of a new context
    float rotation = 0, sx = 1, sy = 1;
    float ox = 0, oy = 0;
    int vx = 0, vy = 0, vw = 0, vh = 0;  // viewport, device pixels
    float lineWidth = 1;
    int clsR = 0, clsG = 0, clsB = 0;
    ImageFont* font = nullptr;
    // Rotation and scale as a matrix, kept in step with the values above.
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    void UpdateMatrix();
};

// A drawing target: the game display, a GUI window or a canvas. Its back buffer is an
// offscreen framebuffer, or, for a game display of its window's size, the window's own.
struct GraphicsContext {
    int width = 0, height = 0;
    GLuint fbo = 0, colour = 0;
    bool direct = false;           // draws into its window's back buffer (fbo 0)
    SDL_Window* window = nullptr;  // where Flip shows the back buffer
    bool isDisplay = false;
    bool HasTarget() const { return fbo != 0 || direct; }
    int hertz = 60;
    // Where the buffer is shown inside the window; w = 0 means scaled to fit the window.
    int showX = 0, showY = 0, showW = 0, showH = 0;
    // How Flip shows this context; nullptr: the buffer blitted to its window and swapped.
    // The gadget layer sets it for canvases, which show inside a window of their own drawing.
    void (*present)(GraphicsContext&) = nullptr;
    DrawState state;
};

namespace gl {

// The program's one GL context, made on a hidden window the first time it is needed.
bool EnsureContext();
bool EnsureVideo();
void MakeCurrentOn(SDL_Window* window);
// The hidden window that holds the one GL context (and the X connection the events wait on).
SDL_Window* HiddenWindow();

// Creates or frees a context's back buffer (cleared to black). A game display whose window's
// drawable has exactly its size draws into the window's own back buffer.
bool CreateTarget(GraphicsContext& ctx);
void DestroyTarget(GraphicsContext& ctx);

// Texture location of an image frame, or of a piece of one: an atlas (one texture array),
// the layer in it and the UV box.
struct FrameTexture {
    int atlas = -1;
    float layer = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// A piece of a frame in an atlas: the frame's texels [x, x + w) x [y, y + h), kept in a
// padded block whose corner is at (slotX, slotY) of the layer. Its ink is the part of it
// where sampling can give alpha above 0 (empty when there is none): drawn with a blend that
// leaves the pixel beneath as it was where alpha is 0, the rest changes nothing.
struct FramePiece {
    int x = 0, y = 0, w = 0, h = 0;
    int layer = 0, slotX = 0, slotY = 0;
    FrameTexture texture;
    int inkX = 0, inkY = 0, inkW = 0, inkH = 0;
    FrameTexture inkTexture;
};

// Makes sure the frame is in an atlas (uploading it when new or changed) and gives its
// pieces, all in one atlas: one piece unless the frame is too big to share a layer whole.
const std::vector<FramePiece>* ResolveFrame(Image* image, int frame);
// Places and uploads every frame of the images now, so that drawing them uploads nothing; the
// atlases get their storage once for all of them.
void PrepareFrames(Image* const* images, int count);
// A texture location that samples opaque white, for shapes and lines: in the atlas being
// drawn from where it can, so that shapes never split a batch of images.
FrameTexture WhiteTexel();
// Forgets every texture (after a display closes); frames are uploaded again when drawn.
void DropTextures();

struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float layer;
};

// Batching: vertices are queued until the target, blend, viewport or atlas changes.
void BeginDraw(GraphicsContext& ctx);  // target, blend and viewport from ctx's state
// Triangles of a shape in its colour: every vertex samples the atlas's white block.
void PushTriangles(const Vertex* verts, int count, int atlas);
// A quad of a frame, corners in order round it, drawn as two triangles sharing the first and
// third.
void PushQuad(const Vertex corners[4], int atlas);
void Flush();
int64_t DrawCalls();
// Texel bytes handed to the GL: uploaded into the atlases, and storage given to them.
int64_t TextureUploadBytes();
int64_t TextureStorageBytes();
// What is drawn into the context from BeginSoftLayer to EndSoftLayer goes into a layer of
// 1/shrink its resolution, laid over it at the end (alpha and light blends). The layer's
// texture is kept for the next use until DropSoftLayer (when the display opens or closes).
void BeginSoftLayer(GraphicsContext& ctx, int shrink);
void EndSoftLayer();
void DropSoftLayer();

// Reads a block of the context's back buffer, top row first, as RGBA (w * h * 4 bytes).
// Pixels outside the buffer are left as they are in out.
void ReadPixels(GraphicsContext& ctx, int x, int y, int w, int h, uint8_t* out);

// Presents the context's back buffer on its window.
void Present(GraphicsContext& ctx);

}  // namespace gl

// An image as the platform keeps it.
struct ImageFrameData {
    Pixmap* pixels = nullptr;  // RGBA32, the frame's CPU pixel map
    uint32_t pixelGen = 1;     // bumped whenever the pixels change
    // Texture residency, managed by the atlases.
    int atlas = -1;
    std::vector<gl::FramePiece> pieces;  // where its texels are, one block per piece
    uint32_t epoch = 0;
    uint32_t uploadedGen = 0;  // the pixels uploaded, and into which texture of the atlas
    uint32_t atlasGen = 0;
    // What the collision layers count as solid, made from the pixels of generation solidGen.
    std::shared_ptr<const SolidMap> solid;
    uint32_t solidGen = 0;
};

struct Image {
    int width = 0, height = 0;
    int flags = 0;
    int maskR = 0, maskG = 0, maskB = 0;
    float hx = 0, hy = 0;
    std::vector<ImageFrameData> frames;
    // The picture the frames were cut from ("" for none or once they were changed), and the
    // cell of its first frame, so that a frame's pixels can be made again from it.
    std::string source;
    int firstCell = 0;
    bool strip = false;
    // Pixel maps freed once uploaded (KeepPixelsInTextures), made again from the source.
    bool pixelsInTextures = false;
};

// Makes the pixel maps of the image's frames that were freed again from its picture; false
// when a frame still has none.
bool RestorePixels(Image& image);
// Frees a frame's pixel map after its upload when the image keeps its pixels in textures.
void AfterUpload(Image& image, ImageFrameData& frame);

namespace gl {
// Gives back the blocks a frame of an image being freed holds in its atlas, for frames placed
// later.
void ReleaseFrame(ImageFrameData& frame);
// Draws a frame whose local top-left corner sits at (lx, ly) before the current rotation
// and scale, placed at the untransformed point (px, py) plus the origin. Used for glyphs.
void DrawFrameAt(Image* image, int frame, float px, float py, float lx, float ly);
}  // namespace gl
