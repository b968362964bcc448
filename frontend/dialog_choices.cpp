// The game-choices dialog: peak heights, wave heights, wind and scoring, with Defaults and Undo.
#include <string>

#include "frontend/dialog_window.h"
#include "frontend/dialogs.h"
#include "game/settings.h"
#include "platform/events.h"
#include "platform/gui.h"

namespace {

GuiFont* Bold(int points) {
    return LookupGuiFont(GUIFONT_SANSSERIF, points, GUIFONT_BOLD);
}

// One row: a plain panel, its title and its two radio buttons.
struct Row {
    Gadget* panel;
    Gadget* title;
    Gadget* low;
    Gadget* high;
};

// The later coordinates are inside the panel: the title at x 40, and the two buttons at x 260 and
// 420, each 50 high. highWidth widens the second button for a longer caption.
Row MakeRow(Gadget* window, int y, int height, const char* title, int titleHeight, const char* low,
            const char* high, int highWidth) {
    Row r;
    r.panel = CreatePanel(10, y, 580, height, window, PANEL_PLAIN, "");
    r.title = CreateLabel(title, 40, 12, 180, titleHeight, r.panel, LABEL_LEFT);
    r.low = CreateButton(low, 260, 0, 100, 50, r.panel, BUTTON_RADIO);
    r.high = CreateButton(high, 420, 0, highWidth, 50, r.panel, BUTTON_RADIO);
    return r;
}

// The four choices and the score as they stood when the dialog opened, kept for Undo.
struct Entry {
    uint8_t peak, wave, wind, scron;
    int32_t score;
};

}  // namespace

Screen Choices() {
    Gadget* const window = OpenDialog("Zerkavo Game Choices", {20, 22, 560, 34}, 600, 420, 200);
    if (!window) return Screen::Title;

    // Taken before any change, so Undo returns to these even after several edits or a reset score.
    const Entry entry{PEAK, WAVE, WIND, SCRON, SCORE};

    const Row peak = MakeRow(window, 70, 55, "Peak Heights", 50, " Low ", " High", 100);
    const Row wave = MakeRow(window, 130, 55, "Wave Heights", 50, " Low ", " High", 100);
    const Row wind = MakeRow(window, 190, 55, "Wind Speeds", 50, " Low ", " High", 100);
    // The scoring row is 95 high with a shorter title, so the score label fits under it.
    const Row scoring = MakeRow(window, 250, 95, "Game Scoring", 24, " Yes", " No (Reset)", 120);
    // Shows SCORE in a frame inside the scoring panel; it is rewritten whenever SCORE changes
    // here.
    Gadget* score = CreateLabel(std::to_string(SCORE), 60, 40, 100, 28, scoring.panel,
                                LABEL_RIGHT | LABEL_FRAME);

    for (const Row* r : {&peak, &wave, &wind}) SetGadgetFont(r->title, Bold(17));
    SetGadgetFont(scoring.title, Bold(15));
    SetGadgetFont(score, Bold(15));
    for (const Row* r : {&peak, &wave, &wind, &scoring}) {
        SetGadgetFont(r->low, Bold(15));
        SetGadgetFont(r->high, Bold(15));
    }

    // Each button is set exactly when its value holds: a value that is neither of a pair's
    // two leaves both of its buttons clear.
    auto showValues = [&] {
        SetButtonState(peak.low, PEAK == 1);
        SetButtonState(peak.high, PEAK == 3);
        SetButtonState(wave.low, WAVE == 1);
        SetButtonState(wave.high, WAVE == 3);
        SetButtonState(wind.low, WIND == 1);
        SetButtonState(wind.high, WIND == 2);
        SetButtonState(scoring.low, SCRON == 1);
        SetButtonState(scoring.high, SCRON == 0);
    };
    showValues();

    Gadget* defaults = CreateButton("Defaults", 300, 350, 70, 22, window, BUTTON_PUSH);
    Gadget* undo = CreateButton("Undo", 400, 350, 70, 22, window, BUTTON_PUSH);
    Gadget* ok = CreateButton("OK", 500, 352, 80, 22, window, BUTTON_OK);
    ActivateGadget(window);

    return RunDialog(window, [&](int id, void* source) {
        if (id != GadgetAction) return false;
        // A radio click only writes its global. The buttons show the click themselves, so
        // showValues is not needed here.
        if (source == peak.low) PEAK = 1;
        if (source == peak.high) PEAK = 3;
        if (source == wave.low) WAVE = 1;
        if (source == wave.high) WAVE = 3;
        if (source == wind.low) WIND = 1;
        // Wind's second value is 2, not 3 as for peaks and waves.
        if (source == wind.high) WIND = 2;
        if (source == scoring.low) SCRON = 1;
        // No clears the score and its label at once; Undo can still bring it back from the
        // snapshot.
        if (source == scoring.high) {
            SCRON = 0;
            SCORE = 0;
            SetGadgetText(score, std::to_string(SCORE));
        }
        if (source == defaults) {
            // Defaults sets low peaks, waves and wind and turns scoring on, but leaves SCORE as it
            // is.
            PEAK = WAVE = WIND = SCRON = 1;
            showValues();
        }
        if (source == undo) {
            PEAK = entry.peak;
            WAVE = entry.wave;
            WIND = entry.wind;
            SCRON = entry.scron;
            SCORE = entry.score;
            showValues();
            SetGadgetText(score, std::to_string(SCORE));
        }
        // A zero score also zeroes SCOROLD. The save writes the larger of SCORE and SCOROLD, so
        // without this the old score would be saved again.
        if (source == ok) {
            if (SCORE == 0) SCOROLD = 0;
            return true;
        }
        return false;
    });
}
