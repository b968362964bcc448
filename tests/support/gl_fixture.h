// Opens a small game display for drawing tests and reads pixels back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"

class DisplayTest : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 240;

    void SetUp() override {
        if (!GameDisplay() || GraphicsWidth() != kW) {
            ASSERT_NE(Graphics(kW, kH, 32, 60, 2), nullptr) << "no display (run under Xvfb)";
        }
        SetGraphics(GameDisplay());
        SetFramePacing(false);
        ResetState();
        SetClsColor(0, 0, 0);
        Cls();
    }

    static void ResetState() {
        SetScreenFocus(0, 0);
        SetZoom(1);
        SetScreenRotation(0);
        SetViewport(0, 0, kW, kH);
        SetOrigin(0, 0);
        SetTransform(0, 1, 1);
        SetColor(255, 255, 255);
        SetAlpha(1);
        SetBlend(ALPHABLEND);
        SetLineWidth(1);
        SetMaskColor(0, 0, 0);
    }

    // Reads the whole back buffer once; Px reads from that copy.
    void Read() { frame_.reset(ReadBackBuffer()); }
    std::array<int, 3> Px(int x, int y) const {
        const uint8_t* p = frame_->Row(y) + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool Lit(int x, int y) const {
        auto c = Px(x, y);
        return c[0] + c[1] + c[2] > 0;
    }
    // The bounding box of lit pixels: {x0, y0, x1, y1} inclusive, or all -1 when none.
    std::array<int, 4> LitBox() const {
        std::array<int, 4> b{-1, -1, -1, -1};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Lit(x, y)) {
                    if (b[0] < 0 || x < b[0]) b[0] = x;
                    if (b[1] < 0 || y < b[1]) b[1] = y;
                    b[2] = std::max(b[2], x);
                    b[3] = std::max(b[3], y);
                }
        return b;
    }

    // A solid image of one colour (alpha 255), handle at the top-left unless set.
    static Image* SolidImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, int flags = 0) {
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> p(CreatePixmap(w, h, PixFormat::RGBA32),
                                                     FreePixmap);
        for (int i = 0; i < w * h; ++i) {
            p->pixels[i * 4 + 0] = r;
            p->pixels[i * 4 + 1] = g;
            p->pixels[i * 4 + 2] = b;
            p->pixels[i * 4 + 3] = 255;
        }
        AutoMidHandle(false);
        Image* img = ImageFromPixmap(*p, flags);
        return img;
    }

    std::unique_ptr<Pixmap, void (*)(Pixmap*)> frame_{nullptr, FreePixmap};
};
