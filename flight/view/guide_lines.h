// The guide lines: red approach paths onto the home runway, the atoll runway or the carrier
// deck, and the green bombing-height line near a battleship afloat.
#pragma once

void GuideLines();
