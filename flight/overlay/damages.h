// The blinking red DAMAGE banner.
#pragma once

// Runs at the end of every frame while the damage timer ContD is not 0.
void Damages();
