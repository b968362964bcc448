// The damage roll: after many hits one draw may break a part of the player's plane, once per
// flight; the damage timer then runs.
#pragma once

// One phase-2 frame of the roll and the damage timer ContD.
void DamageRoll();
