// The instrument panel: the band below the world view, the panel plates, the four gauge
// needles, the altitude thousands and the turbo light.
#pragma once

struct Image;

// Draws the panel band and its gauges for this frame. Leaves the camera in panel units
// (focus at the middle of the screen's bottom edge, zoom KGH), alpha 0.875 and rotation 0.
void InstrumentPanel();
// Makes the kept picture of the band and plates ahead of the frames that draw it, as they
// draw it (the alpha blend, the clear colour in force), and gives it; leaves the panel's
// viewport.
Image* KeepPanelBackdrop();
