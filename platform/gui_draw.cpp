// Drawing the gadgets of a window with the drawing layer into the window's own back buffer,
// copying its canvases in, and showing it.
#include <algorithm>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_internal.h"
#include "platform/image.h"

namespace {

// Paints a window's gadgets through the drawing layer into the window's back buffer, then copies
// canvas framebuffers in with raw GL blits and presents the result. ComposeWindow resets the
// drawing state, clears to the window colour and walks the gadget tree depth first. Each gadget is
// drawn before its children, with the viewport set to its rectangle cut by its parent's clip.
// Canvases are skipped in that walk and blitted afterwards, so they lie over every drawn gadget.
// PresentCanvas shows one canvas's new contents by blitting only that canvas, unless its window
// needs a full compose.
struct Rgb {
    int r, g, b;
};

constexpr Rgb kWindowBack{232, 232, 232};
constexpr Rgb kText{0, 0, 0};
constexpr Rgb kButtonFace{246, 246, 246};
constexpr Rgb kButtonDown{200, 200, 200};
constexpr Rgb kBorder{128, 128, 128};
constexpr Rgb kDark{64, 64, 64};
constexpr Rgb kFocus{40, 110, 220};
constexpr Rgb kSelection{56, 117, 215};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kTrack{170, 170, 170};

// Half-open rectangle in client pixels, with x1 and y1 one past the last column and row. Cut
// intersects it with a gadget's rectangle: {0,0,200,100} cut by (150,80,100,50) gives
// {150,80,200,100}. Rectangles that don't overlap give an inverted result, which Empty catches.
struct Clip {
    int x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Clip Cut(int x, int y, int w, int h) const {
        return {std::max(x0, x), std::max(y0, y), std::min(x1, x + w), std::min(y1, y + h)};
    }
};

// Inverted extents are clamped to zero, so an empty clip never reaches SetViewport as a negative
// size.
void Use(const Clip& c) {
    SetViewport(c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0));
}

// A colour the game has not set falls back to the default passed in, so each gadget kind picks its
// own default.
Rgb Of(const GuiColour& c, Rgb fallback) {
    return c.set ? Rgb{c.r, c.g, c.b} : fallback;
}

void Fill(int x, int y, int w, int h, Rgb c) {
    SetBlend(SOLIDBLEND);
    SetColor(c.r, c.g, c.b);
    DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h));
}

// The border is four filled strips, each thick pixels wide, inside the rectangle; the corners are
// filled twice.
void Frame(int x, int y, int w, int h, Rgb c, int thick = 1) {
    Fill(x, y, w, thick, c);
    Fill(x, y + h - thick, w, thick, c);
    Fill(x, y, thick, h, c);
    Fill(x + w - thick, y, thick, h, c);
}

// Text is alpha-blended so glyph edges mix with what lies under them; a missing font or empty text
// draws nothing.
void Text(ImageFont* font, const std::string& s, int x, int y, Rgb c) {
    if (!font || s.empty()) return;
    SetBlend(ALPHABLEND);
    SetColor(c.r, c.g, c.b);
    SetImageFont(font);
    DrawText(s, static_cast<float>(x), static_cast<float>(y));
}

void Oval(int x, int y, int w, int h, Rgb c) {
    SetBlend(SOLIDBLEND);
    SetColor(c.r, c.g, c.b);
    DrawOval(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h));
}

// A frame takes the outer pixel and gives the text a 3-pixel inset, and a set background fills
// just inside the frame line. Wrapped lines start 2 pixels below the top when framed. Centred
// lines are centred on the whole gadget width, not the inset width.
void DrawLabel(const Gadget* g, int x, int y) {
    ImageFont* font = gui::FontOf(g);
    int inset = 0;
    if (g->style & (LABEL_FRAME | LABEL_SUNKENFRAME)) {
        Frame(x, y, g->w, g->h, (g->style & LABEL_SUNKENFRAME) ? kDark : kBorder);
        inset = 3;
    }
    if (g->back.set)
        Fill(x + (inset ? 1 : 0), y + (inset ? 1 : 0), g->w - (inset ? 2 : 0),
             g->h - (inset ? 2 : 0), Of(g->back, kWindowBack));
    const int width = g->w - 2 * inset;
    const int lh = gui::LineHeight(font);
    int ty = y + (inset ? inset - 1 : 0);
    for (const std::string& line : gui::WrapText(font, g->text, width)) {
        const int tw = gui::TextWidthIn(font, line);
        int tx = x + inset;
        if (g->style & LABEL_CENTER)
            tx = x + (g->w - tw) / 2;
        else if (g->style & LABEL_RIGHT)
            tx = x + g->w - inset - tw;
        Text(font, line, tx, ty, Of(g->fore, kText));
        ty += lh;
    }
}

// Style is compared with ==, so only a plain radio or checkbox style takes the mark branch. There
// the mark is kRadioMark pixels, vertically centred, with the caption 5 pixels to its right. Other
// buttons fill a face and centre the caption.
void DrawButton(const Gadget* g, int x, int y, bool focused) {
    ImageFont* font = gui::FontOf(g);
    const int lh = gui::LineHeight(font);
    const Rgb text = Of(g->fore, kText);
    if (g->style == BUTTON_RADIO || g->style == BUTTON_CHECKBOX) {
        if (g->back.set) Fill(x, y, g->w, g->h, Of(g->back, kWindowBack));
        const int m = gui::kRadioMark;
        const int my = y + (g->h - m) / 2;
        if (g->style == BUTTON_RADIO) {
            Oval(x + 1, my, m, m, focused ? kFocus : kDark);
            Oval(x + 2, my + 1, m - 2, m - 2, g->pressed ? kButtonDown : kWhite);
            // The dot is inset 4 pixels from the outer mark on every side: with a 14-pixel mark,
            // the dot is 6 pixels with 4 on each side.
            if (g->state) Oval(x + 5, my + 4, m - 8, m - 8, kSelection);
        } else {
            Fill(x + 1, my, m, m, focused ? kFocus : kDark);
            Fill(x + 2, my + 1, m - 2, m - 2, g->pressed ? kButtonDown : kWhite);
            if (g->state) Fill(x + 5, my + 4, m - 8, m - 8, kSelection);
        }
        Text(font, g->text, x + m + 5, y + (g->h - lh) / 2, text);
        return;
    }
    Rgb face = Of(g->back, kButtonFace);
    // A held button darkens its face to three quarters, so the default 246 becomes 184 on each
    // channel.
    if (g->pressed) face = {face.r * 3 / 4, face.g * 3 / 4, face.b * 3 / 4};
    Fill(x, y, g->w, g->h, face);
    if (g->style == BUTTON_OK) {
        // An OK button gets a 2-pixel dark frame, which sets it apart from other buttons.
        Frame(x, y, g->w, g->h, kDark, 2);
    } else {
        Frame(x, y, g->w, g->h, kBorder);
    }
    if (focused) Frame(x + 3, y + 3, g->w - 6, g->h - 6, kFocus);
    const int tw = gui::TextWidthIn(font, g->text);
    Text(font, g->text, x + (g->w - tw) / 2, y + (g->h - lh) / 2, text);
}

void DrawSlider(const Gadget* g, int x, int y, bool focused) {
    if (g->back.set) Fill(x, y, g->w, g->h, Of(g->back, kWindowBack));
    // The track is inset half a thumb at each end: a vertical slider 100 high with a 20-pixel
    // thumb gets a track from y+10 to y+90. SliderPos gives the thumb centre, so the thumb block
    // starts half a thumb before it. The thumb is an edge-coloured block with a face inset one
    // pixel.
    const bool vertical = (g->style & SLIDER_VERTICAL) != 0;
    const int t = gui::SliderThumb(g);
    const int pos = gui::SliderPos(g, g->value);
    const Rgb edge = focused ? kFocus : kDark;
    if (vertical) {
        const int cx = x + g->w / 2;
        Fill(cx - 2, y + t / 2, 4, g->h - t, kTrack);
        const int ty = y + pos - t / 2;
        Fill(x + 2, ty, g->w - 4, t, edge);
        Fill(x + 3, ty + 1, g->w - 6, t - 2, kButtonFace);
    } else {
        const int cy = y + g->h / 2;
        Fill(x + t / 2, cy - 2, g->w - t, 4, kTrack);
        const int tx = x + pos - t / 2;
        Fill(tx, y + 2, t, g->h - 4, edge);
        Fill(tx + 1, y + 3, t - 2, g->h - 6, kButtonFace);
    }
}

void DrawListBox(const Gadget* g, int x, int y, bool focused, const Clip& clip) {
    ImageFont* font = gui::FontOf(g);
    Fill(x, y, g->w, g->h, Of(g->back, kWhite));
    const int rh = gui::ListRowHeight(g);
    const int rows = gui::ListVisibleRows(g);
    const bool bar = gui::ListHasScrollbar(g);
    const int inner = g->w - 2 - (bar ? gui::kScrollbarWidth : 0);
    // Rows are clipped to the inside of the frame less the scrollbar, then the clip is put back
    // for the bar and frame.
    Use(clip.Cut(x + 1, y + 1, inner, g->h - 2));
    const int lh = gui::LineHeight(font);
    // The loop runs to rows inclusive so a partly visible last row is drawn and cut by the clip;
    // it stops early at the end of the items.
    for (int i = 0; i <= rows; ++i) {
        const int item = g->top + i;
        if (item >= static_cast<int>(g->items.size())) break;
        const int ry = y + 1 + i * rh;
        Rgb text = Of(g->fore, kText);
        if (item == g->selected) {
            Fill(x + 1, ry, inner, rh, kSelection);
            text = kWhite;
        }
        Text(font, g->items[static_cast<size_t>(item)], x + 5, ry + (rh - lh) / 2, text);
    }
    Use(clip);
    if (bar) {
        const int bx = x + g->w - 1 - gui::kScrollbarWidth;
        Fill(bx, y + 1, gui::kScrollbarWidth, g->h - 2, {220, 220, 220});
        const int n = static_cast<int>(g->items.size());
        const int track = g->h - 2;
        // The thumb gets the share of the track that the visible rows take of all items, at least
        // 10 pixels. It moves through the rest of the track as top goes from 0 to n - rows.
        // Example: track 98, 5 rows, 20 items gives height 24 and span 74; top 3 puts it 74*3/15 =
        // 14 pixels down.
        const int th = std::max(10, track * rows / std::max(1, n));
        const int span = track - th;
        const int maxTop = std::max(1, n - rows);
        const int ty = y + 1 + span * g->top / maxTop;
        Fill(bx + 3, ty, gui::kScrollbarWidth - 6, th, kTrack);
    }
    // The frame is drawn last so rows and bar never cover it; focus thickens it to 2 pixels.
    Frame(x, y, g->w, g->h, focused ? kFocus : kBorder, focused ? 2 : 1);
}

void DrawPanel(const Gadget* g, int x, int y) {
    if (g->back.set) Fill(x, y, g->w, g->h, Of(g->back, kWindowBack));
    if (g->picture) {
        const int iw = ImageWidth(g->picture), ih = ImageHeight(g->picture);
        SetBlend(ALPHABLEND);
        SetColor(255, 255, 255);
        // Stretching scales the image to the gadget size; the scale is reset at once so later
        // drawing is unscaled.
        if (g->pictureFlags & PANELPIXMAP_STRETCH) {
            SetScale(float(g->w) / iw, float(g->h) / ih);
            DrawImage(g->picture, static_cast<float>(x), static_cast<float>(y));
            SetScale(1, 1);
        } else if (g->pictureFlags & PANELPIXMAP_CENTER) {
            DrawImage(g->picture, static_cast<float>(x + (g->w - iw) / 2),
                      static_cast<float>(y + (g->h - ih) / 2));
        } else {
            // Tiles start at the top-left, and the last row and column are cut by the viewport.
            for (int ty = 0; ty < g->h; ty += ih)
                for (int tx = 0; tx < g->w; tx += iw)
                    DrawImage(g->picture, static_cast<float>(x + tx), static_cast<float>(y + ty));
        }
    }
    if (g->style == PANEL_SUNKEN) Frame(x, y, g->w, g->h, kDark);
    if (g->style == PANEL_RAISED) Frame(x, y, g->w, g->h, kWhite);
    if (g->style == PANEL_GROUP) {
        ImageFont* font = gui::FontOf(g);
        const int lh = gui::LineHeight(font);
        // The group frame starts half a line down so the caption sits centred on its top edge. The
        // fill behind the caption blanks the frame line, with 3 pixels of margin on each side.
        Frame(x, y + lh / 2, g->w, g->h - lh / 2, kBorder);
        if (!g->text.empty()) {
            const int tw = gui::TextWidthIn(font, g->text);
            Fill(x + 8, y, tw + 6, lh, Of(g->back, kWindowBack));
            Text(font, g->text, x + 11, y, Of(g->fore, kText));
        }
    }
}

void DrawChildren(const Gadget* parent, int px, int py, const Clip& clip, const Gadget* focus) {
    for (const Gadget* g : parent->children) {
        if (g->hidden) continue;
        const int x = px + g->x, y = py + g->y;
        // A gadget wholly outside its clip is skipped with all its children, since their clip is
        // cut from its own.
        const Clip c = clip.Cut(x, y, g->w, g->h);
        if (c.Empty()) continue;
        Use(c);
        switch (g->kind) {
            case GadgetKind::Label:
                DrawLabel(g, x, y);
                break;
            case GadgetKind::Button:
                DrawButton(g, x, y, g == focus);
                break;
            case GadgetKind::Slider:
                DrawSlider(g, x, y, g == focus);
                break;
            case GadgetKind::ListBox:
                DrawListBox(g, x, y, g == focus, c);
                break;
            case GadgetKind::Panel:
                DrawPanel(g, x, y);
                break;
            default:
                break;  // canvases are copied in afterwards
        }
        DrawChildren(g, x, y, c, focus);
    }
}

// GL framebuffers count rows from the bottom, so y is flipped: on a 300-high target, a 100-high
// canvas at y 20 lands on rows 180 to 280. GL_NEAREST copies it 1:1 at its own size.
void BlitCanvas(const GraphicsContext& c, int x, int y, GraphicsContext& target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, c.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.fbo);
    glBlitFramebuffer(0, 0, c.width, c.height, x, target.height - (y + c.height), x + c.width,
                      target.height - y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Walks the same tree as DrawChildren but without clipping; a hidden gadget hides the canvases
// under it, and a canvas with no framebuffer is passed over.
void BlitCanvases(const Gadget* parent, int px, int py, GraphicsContext& target) {
    for (const Gadget* g : parent->children) {
        if (g->hidden) continue;
        const int x = px + g->x, y = py + g->y;
        if (g->kind == GadgetKind::Canvas && g->canvas && g->canvas->fbo)
            BlitCanvas(*g->canvas, x, y, target);
        BlitCanvases(g, x, y, target);
    }
}

// Depth-first search for the canvas gadget that draws into ctx, checking a gadget before its
// children.
const Gadget* FindCanvas(const Gadget* g, const GraphicsContext* ctx) {
    if (g->kind == GadgetKind::Canvas && g->canvas == ctx) return g;
    for (const Gadget* c : g->children)
        if (const Gadget* found = FindCanvas(c, ctx)) return found;
    return nullptr;
}

}  // namespace

namespace gui {

void ComposeWindow(Gadget* w) {
    if (!Alive(w) || !w->ctx || w->hidden) return;  // a hidden window is composed when shown
    w->dirty = false;
    // The current graphics context is saved and restored at the end, so a game drawing elsewhere
    // keeps its target.
    GraphicsContext* previous = CurrentGraphics();
    SetGraphics(w->ctx);
    // The gadgets are laid out in plain client pixels.
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetScreenRotation(0);
    SetOrigin(0, 0);
    SetTransform(0, 1, 1);
    SetAlpha(1);
    SetViewport(0, 0, w->clientW, w->clientH);
    const Rgb back = Of(w->back, kWindowBack);
    SetClsColor(back.r, back.g, back.b);
    Cls();
    // A freed focus gadget gets no focus ring.
    const Gadget* focus = Alive(w->focus) ? w->focus : nullptr;
    DrawChildren(w, 0, 0, {0, 0, w->clientW, w->clientH}, focus);
    // Queued drawing is flushed before the raw GL blits, so gadgets are in the buffer before
    // canvases are copied over them. Scissor is off because the scissor test clips
    // glBlitFramebuffer.
    gl::Flush();
    glDisable(GL_SCISSOR_TEST);
    BlitCanvases(w, 0, 0, *w->ctx);
    glBindFramebuffer(GL_FRAMEBUFFER, w->ctx->fbo);  // as the renderer left it
    glEnable(GL_SCISSOR_TEST);
    gl::Present(*w->ctx);
    SetGraphics(previous);
}

void PresentCanvas(GraphicsContext& canvas) {
    // Only the first window holding the canvas is handled. A dirty window is composed in full,
    // which copies this canvas in too. Otherwise only this canvas is blitted at showX, showY, and
    // the composed gadgets stay as they are.
    for (Gadget* w : AllWindows()) {
        const Gadget* g = FindCanvas(w, &canvas);
        if (!g) continue;
        if (w->hidden) return;  // composed when shown
        if (w->dirty) {
            ComposeWindow(w);  // copies every canvas in
            return;
        }
        gl::Flush();
        glDisable(GL_SCISSOR_TEST);
        BlitCanvas(canvas, canvas.showX, canvas.showY, *w->ctx);
        glEnable(GL_SCISSOR_TEST);
        gl::Present(*w->ctx);  // also has the renderer bind its target afresh
        return;
    }
}

}  // namespace gui
