// The title screen with the animated plane and its six buttons.
#include "frontend/title.h"

#include <cstdint>

#include "frontend/dialog_window.h"
#include "frontend/plane_pictures.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/image.h"
#include "platform/input.h"

namespace {

struct TitleButton {
    const char* text;
    int x, y, w, h;
    int style;
    double points;
    int r, g, b;
    Screen next;
};

// The six buttons, in the order they are made; they share the centre line y = 501.
constexpr TitleButton kButtons[] = {
    {"Screen", 30, 486, 105, 30, BUTTON_PUSH, 19, 160, 140, 0, Screen::Resolution},
    {"Controls", 168, 486, 105, 30, BUTTON_PUSH, 19, 160, 140, 0, Screen::Adjustments},
    {"Design", 306, 486, 105, 30, BUTTON_PUSH, 19, 160, 140, 0, Screen::Designer},
    {"Choices", 444, 486, 105, 30, BUTTON_PUSH, 19, 160, 140, 0, Screen::Choices},
    {"QUIT", 720, 486, 105, 30, BUTTON_PUSH, 18, 160, 140, 0, Screen::SavePrompt},
    {"PLAY", 858, 481, 105, 40, BUTTON_OK, 20, 60, 200, 60, Screen::Flight},
};
constexpr int kButtonCount = sizeof(kButtons) / sizeof(kButtons[0]);

GuiFont* Bold(double points) {
    return LookupGuiFont(GUIFONT_SANSSERIF, points, GUIFONT_BOLD);
}

// One frame of the plane canvas: the plane, the tail plane twice in the wing colour, and the
// propeller in its next frame; shown at once.
void PaintPlane(Gadget* canvas, int& propFrame) {
    SetGraphics(CanvasGraphics(canvas));
    SetScreenFocus(0, 0);
    SetScreenRotation(0);
    SetZoom(1);
    SetOrigin(256, 130);
    SetRotation(0);
    SetBlend(MASKBLEND);
    SetAlpha(0.875f);
    SetColor(255, 255, 255);
    SetMaskColor(0, 0, 0);
    Cls();
    DrawImage(NavPlane, 0, 0, 0);

    const double tail = PT0 / 100.0;
    const float tailX = static_cast<float>(0.89 * Xtail - 20.675);
    SetColor(COLW[0], COLW[1], COLW[2]);
    SetScale(static_cast<float>(0.31875 * tail), static_cast<float>(0.25 * tail));
    DrawImage(TAIL_S, tailX, 0, 0);
    SetScale(static_cast<float>(0.25 * tail), static_cast<float>(0.25 * tail));
    SetRotation(180);
    DrawImage(TAIL_S, tailX, -0.25f, 0);

    SetScale(0.3875f, 0.3875f);
    SetRotation(0);
    SetColor(255, 255, 255);
    DrawImage(PropAnim, -15.9f, 0, propFrame);
    propFrame = (propFrame + 1) % 8;

    Flip(0);
    SetScale(1, 1);
    SetOrigin(0, 0);
    Count = WrapIncrement(Count);
}

}  // namespace

Screen PictureWindow() {
    Gadget* window = CreateCentredWindow("", 512, 576, 288, WINDOW_CLIENTCOORDS);
    Gadget* canvas = CreateCanvas(0, 0, 512, 576, window);
    ActivateGadget(window);
    RedrawGadget(canvas);
    for (;;) {
        const int id = WaitEvent();
        // A quit request ends it, also one waiting behind the paint: the picture is not made.
        if (id == AppTerminate || QuitRequested()) {
            FreeGadget(window);
            return Screen::Finish;
        }
        switch (id) {
            case GadgetPaint:
                // Drawn to be grabbed, never shown: black becomes transparent in the pictures.
                SetGraphics(CanvasGraphics(canvas));
                SetMaskColor(0, 0, 0);
                SetScreenFocus(0, 0);
                SetOrigin(0, 0);
                SetBlend(MASKBLEND);
                Cls();
                NavPlaneDraw();
                FreeGadget(window);
                Count = WrapIncrement(Count);
                return Screen::Title;
            case WindowClose:
                // It has no close box; should one come, the title screen starts it again.
                FreeGadget(window);
                return Screen::Title;
            default:
                break;
        }
    }
}

void TempPlane() {
    if (PictureWindow() == Screen::Finish) Finish();
}

Screen TitleChoices() {
    if (Count == 0) {
        const Screen next = PictureWindow();
        // Closed before it drew: the title screen is entered again, and so is the window.
        if (next != Screen::Title || Count == 0) return next;
        if (QuitRequested()) return Screen::Finish;  // one that came while the picture was made
    }

    Gadget* window =
        CreateCentredWindow("ZERKAVO", 1000, 576, 288, WINDOW_TITLEBAR | WINDOW_CENTER);
    SetQuitWindow(window);  // its close ends the game, also behind a click on a button
    SetGadgetColor(window, 0, 0, 0);
    Gadget* panel = CreatePanel(250, 0, 500, 138, window, PANEL_PLAIN);
    SetPanelPixmap(panel, Title, PANELPIXMAP_CENTER);
    ShowMouse();
    Gadget* version = CreateLabel("Version  2.0", 0, 140, 1000, 40, window, LABEL_CENTER);
    SetGadgetFont(version, Bold(28));
    SetGadgetTextColor(version, 255, 255, 0);
    Gadget* canvas = CreateCanvas(0, 200, 512, 256, window, 0);
    Timer* timer = CreateTimer(30);

    Gadget* buttons[kButtonCount];
    for (int i = 0; i < kButtonCount; ++i) {
        const TitleButton& b = kButtons[i];
        buttons[i] = CreateButton(b.text, b.x, b.y, b.w, b.h, window, b.style);
        SetGadgetColor(buttons[i], b.r, b.g, b.b);
    }
    for (int i = 0; i < kButtonCount; ++i) SetGadgetFont(buttons[i], Bold(kButtons[i].points));
    ActivateGadget(window);

    // Every way out stops the timer and frees the window first.
    const auto leave = [&](Screen next) {
        StopTimer(timer);
        FreeGadget(window);
        return next;
    };
    int propFrame = 0;
    for (;;) {
        switch (WaitEvent()) {
            case GadgetAction:
                for (int i = 0; i < kButtonCount; ++i) {
                    if (EventSource() != buttons[i]) continue;
                    const Screen next = leave(kButtons[i].next);
                    if (next == Screen::Flight) {
                        // Only the first flight after start-up counts its frames from 0, so
                        // only that one opens its mission menu by itself.
                        if (QUITS == 0) Count = 0;
                        QUITS = 0;
                        EndGraphics();
                    }
                    return next;
                }
                break;
            case TimerTick:
                RedrawGadget(canvas);
                break;
            case GadgetPaint:
                if (EventSource() == canvas) PaintPlane(canvas, propFrame);
                break;
            case WindowClose:
            case AppTerminate:
                return leave(Screen::Finish);
            default:
                break;
        }
    }
}
