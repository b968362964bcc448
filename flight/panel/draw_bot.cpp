// The instrument panel as the list of its stages, in drawing order.
#include "flight/panel/draw_bot.h"

void DrawBOT() {}
