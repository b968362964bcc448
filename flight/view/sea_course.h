// The sea objects of the frame: the carrier course's branch (catapult guide line, carrier,
// battleship) or the atoll's palm trees, only over the ocean zone.
#pragma once

// Chooses and runs the sea objects of the frame.
void SeaCourseGate();
// The red line ahead of the plane while the catapult holds or launches it; ends the
// catapult state once the plane has passed x 85,300 ft.
void CatapultGuideLine();
// The carrier picture in eight slices from world x 84,480 ft, its row 156 on the sea line.
void AircraftCarrier();
// Eight palm trees on the atoll, 300 ft apart.
void AtollPalmTrees();
