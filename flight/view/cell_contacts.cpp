// The per-cell contact tests of the terrain strip.
#include "flight/view/cell_contacts.h"

void CellContactTests(int /*j*/, bool /*scrapeGate*/) {
    // The player's body, underside, wheels and hook are not yet placed in their collision
    // layers, so there is nothing to test against.
}
