// The contact tests of one terrain cell against the player's collision layers.
#pragma once

// Runs after the cell's drawing, with the drawing state the ground or the water left;
// scrapeGate is the condition of the first (underside) test.
void CellContactTests(int j, bool scrapeGate);
