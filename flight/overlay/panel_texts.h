// The status texts over the instrument panel.
#pragma once

#include <string>

// The figure in the wind arrow: the wind term's magnitude in knots, rounded.
std::string WindFigure();
// The figure right of the score: hits left in the combat missions, the sum of the balloon
// states in the balloon missions.
std::string TargetFigure();
// Rotation of the wind arrow, degrees: the mean slope 6 cells either side of the player's
// cell, turned about when the wind blows towards -x.
float WindArrowRotation();

// Draws the frames-per-second figure, the red status letters, the score, the hits or
// balloons left and the wind figure in its arrow, in panel units; leaves the origin at
// (0, -15.6 KGH), scale 1.25 and rotation 0.
void PanelTexts();
