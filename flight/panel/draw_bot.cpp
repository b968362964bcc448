// The instrument panel as the list of its stages, in drawing order.
#include "flight/panel/draw_bot.h"

#include "flight/panel/instrument_panel.h"
#include "flight/panel/situation_display.h"

void DrawBOT() {
    InstrumentPanel();  // leaves the camera in panel units for the display and the texts
    SituationDisplay();
}
