// The player's tail hook and the carrier's arresting cables: while the hook is down or on
// its way up, its angle moves, its tip is drawn and written into collision layer 8, the held
// cable and the shank are drawn, and the cables' screen x are worked out.
#pragma once

extern float XH, YH;  // screen position of the hook tip, px; kept while the hook is stowed

// The hook step; does nothing while the hook is stowed (selected up and at 4.5 deg or more).
// Sets no scale: draws at the scale the gear or flap step left.
void TailHook();
