// The aircraft designer: sliders, wing choice, colour, Defaults and Random, with the plane redrawn.
#include "frontend/designer.h"

#include <algorithm>

#include "frontend/dialog_window.h"
#include "frontend/plane_pictures.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/image.h"
#include "platform/random.h"

namespace {

// The gadget handles of one designer window. Events are matched to them by pointer, so Act and the
// dialog's handler need them all. colour[i] pairs with COLB[i].
struct Designer {
    Gadget* canvas = nullptr;
    Gadget* colour[3] = {};  // red, green, blue
    Gadget* body = nullptr;
    Gadget* engine = nullptr;
    Gadget* wing = nullptr;
    Gadget* tail = nullptr;
    Gadget* one = nullptr;
    Gadget* two = nullptr;
    Gadget* defaults = nullptr;
    Gadget* random = nullptr;
    Gadget* ok = nullptr;
};

GuiFont* Bold(int points) {
    return LookupGuiFont(GUIFONT_SANSSERIF, points, GUIFONT_BOLD);
}

// A right-aligned bold label from x 585 to 745, just left of the size sliders at x 760. Each
// call's y is its slider's row.
Gadget* SizeLabel(const char* text, int y, Gadget* window) {
    Gadget* label = CreateLabel(text, 585, y, 160, 48, window, LABEL_RIGHT);
    SetGadgetFont(label, Bold(18));
    return label;
}

Gadget* Slider(int x, int y, int w, int h, int style, int low, int high, Gadget* window) {
    Gadget* slider = CreateSlider(x, y, w, h, window, style);
    SetSliderRange(slider, low, high);
    return slider;
}

// Any WINGS value other than 1 shows as Two.
void ShowWings(const Designer& d) {
    SetButtonState(d.one, WINGS == 1);
    SetButtonState(d.two, WINGS != 1);
}

void ShowColour(const Designer& d) {
    for (int i = 0; i < 3; ++i) SetSliderValue(d.colour[i], COLB[i]);
}

// The sizes in the order Defaults and Random set them: wing, tail, body, engine.
void ShowSizes(const Designer& d) {
    SetSliderValue(d.wing, PW0);
    SetSliderValue(d.tail, PT0);
    SetSliderValue(d.body, PB0);
    SetSliderValue(d.engine, PE0);
}

// Resets the design to a blue monoplane with every size at 100, which is a multiple of 5 inside
// the sliders' 70-140 range, and moves every control to match.
void Defaults(const Designer& d) {
    WINGS = 1;
    COLB[0] = 0;
    COLB[1] = 0;
    COLB[2] = 255;
    ShowColour(d);
    PW0 = PT0 = PB0 = PE0 = 100;
    ShowSizes(d);
    ShowWings(d);
}

// Eight draws: wings, red, green, blue, then wing, tail, body and engine sizes (65-135).
void Randomise(const Designer& d) {
    WINGS = static_cast<uint8_t>(Rand(1, 2));
    for (uint8_t& c : COLB) c = static_cast<uint8_t>(Rand(1, 255));
    ShowColour(d);
    for (uint8_t* size : {&PW0, &PT0, &PB0, &PE0}) *size = static_cast<uint8_t>(Rand(13, 27) * 5);
    ShowSizes(d);
    ShowWings(d);
}

// The nearest multiple of 5: remainders 0-2 go down, 3-4 go up.
uint8_t SizeStep(int v) {
    // For example, 72 gives 14.4 + 0.5 = 14.9, cut to 14, so 70. 73 gives 15.1, so 75, and 140
    // stays 140. The truncating cast rounds this way only for non-negative v, which the 70-140
    // sliders give.
    return static_cast<uint8_t>(static_cast<int>(v / 5.0 + 0.5) * 5);
}

// Points drawing at the canvas and puts mask colour, focus and origin back to plain values.
// NavPlaneDraw then composes the plane and Flip shows it. Called for each GadgetPaint event.
void Repaint(const Designer& d) {
    SetGraphics(CanvasGraphics(d.canvas));
    SetMaskColor(0, 0, 0);
    SetScreenFocus(0, 0);
    SetOrigin(0, 0);
    SetBlend(MASKBLEND);
    NavPlaneDraw();
    Flip(0);
}

// Applies a gadget action other than OK.
void Act(const Designer& d, void* source, int data) {
    // A colour slider's value is held to 0-255 before it is narrowed to a byte, and the slider is
    // set back to the stored value.
    for (int i = 0; i < 3; ++i) {
        if (source == d.colour[i]) {
            COLB[i] = static_cast<uint8_t>(std::clamp(data, 0, 255));
            SetSliderValue(d.colour[i], COLB[i]);
        }
    }
    // Sizes are stored snapped to steps of 5 while the slider keeps its raw position, so a slider
    // at 72 draws a body of 70.
    if (source == d.body) PB0 = SizeStep(data);
    if (source == d.engine) PE0 = SizeStep(data);
    if (source == d.wing) PW0 = SizeStep(data);
    if (source == d.tail) PT0 = SizeStep(data);
    // Each radio choice sets WINGS and clears the other button itself.
    if (source == d.one) {
        WINGS = 1;
        SetButtonState(d.two, 0);
    }
    if (source == d.two) {
        WINGS = 2;
        SetButtonState(d.one, 0);
    }
    // Defaults and Random rewrite the globals and reposition every control themselves.
    if (source == d.defaults) Defaults(d);
    if (source == d.random) Randomise(d);
}

}  // namespace

Screen BuildPlane() {
    Gadget* const window =
        OpenDialog("Zerkavo Airplane Design", {520, 20, 520, 36}, 1000, 600, 300);
    // With no window the title screen follows and nothing changes.
    if (!window) return Screen::Title;

    // d is captured by reference below. It outlives every event because RunDialog runs the whole
    // loop inside this call.
    Designer d;
    SizeLabel("Plane Body", 210, window);
    SizeLabel("Rotary Engine", 270, window);
    SizeLabel("Main Wing", 390, window);
    SizeLabel("Tail & Elev", 450, window);
    // The spaces place R, G and B over the colour sliders at x 790, 840 and 890.
    Gadget* rgb = CreateLabel("R         G         B", 775, 60, 152, 24, window, LABEL_CENTER);
    SetGadgetFont(rgb, Bold(16));
    // 512 x 572, the area NavPlaneDraw clears and draws into.
    d.canvas = CreateCanvas(0, 0, 512, 572, window);
    const int vertical = SLIDER_VERTICAL | SLIDER_TRACKBAR;
    const int horizontal = SLIDER_HORIZONTAL | SLIDER_TRACKBAR;
    for (int i = 0; i < 3; ++i)
        d.colour[i] = Slider(790 + 50 * i, 80, 28, 100, vertical, 0, 255, window);
    d.body = Slider(760, 210, 180, 28, horizontal, 70, 140, window);
    d.engine = Slider(760, 270, 180, 28, horizontal, 70, 140, window);
    d.wing = Slider(760, 390, 180, 28, horizontal, 70, 140, window);
    d.tail = Slider(760, 450, 180, 28, horizontal, 70, 140, window);
    Gadget* wings = CreatePanel(750, 340, 180, 40, window, PANEL_PLAIN, "");
    d.one = CreateButton(" One", 10, 10, 60, 20, wings, BUTTON_RADIO);
    SetGadgetFont(d.one, Bold(16));
    d.two = CreateButton(" Two", 120, 10, 60, 20, wings, BUTTON_RADIO);
    SetGadgetFont(d.two, Bold(16));
    d.defaults = CreateButton("Defaults", 655, 532, 80, 20, window, BUTTON_PUSH);
    d.random = CreateButton("Random", 770, 532, 80, 20, window, BUTTON_PUSH);
    d.ok = CreateButton("OK", 880, 524, 80, 40, window, BUTTON_OK);

    // Every control starts from the stored design, which does not change until the player acts.
    ShowColour(d);
    SetSliderValue(d.body, PB0);
    SetSliderValue(d.engine, PE0);
    SetSliderValue(d.wing, PW0);
    SetSliderValue(d.tail, PT0);
    ShowWings(d);

    ActivateGadget(window);
    // The plane is only drawn on GadgetPaint, so this asks for the first paint; each action asks
    // again below.
    RedrawGadget(d.canvas);

    return RunDialog(window, [&d](int id, void* source) {
        // A paint event then fails the GadgetAction test and returns false.
        if (id == GadgetPaint) Repaint(d);
        if (id != GadgetAction) return false;
        // OK advances Count through WrapIncrement and ends the dialog; the design is already in
        // the globals.
        if (source == d.ok) {
            Count = WrapIncrement(Count);
            return true;
        }
        // Every other action is applied with the event's value, then the canvas is repainted from
        // the new design.
        Act(d, source, EventData());
        RedrawGadget(d.canvas);
        return false;
    });
}
