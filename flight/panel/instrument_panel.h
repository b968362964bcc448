// The instrument panel: the band below the world view, the panel plates, the four gauge
// needles, the altitude thousands and the turbo light.
#pragma once

// Draws the panel band and its gauges for this frame. Leaves the camera in panel units
// (focus at the middle of the screen's bottom edge, zoom KGH), alpha 0.875 and rotation 0.
void InstrumentPanel();
