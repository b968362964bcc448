// The tail planes of each aircraft: stabiliser and elevator from one picture hinged at the
// tail point.
#pragma once

// The tail point of the aircraft drawn last, screen px.
extern float XE, YE;

// Sets XE, YE to aircraft i's tail point, on the body's line behind its centre.
void TailPoint(int i);

// Aircraft i's elevator, turned by its deflection, and its stabiliser; sets every element
// of the drawing state it uses and leaves the stabiliser's.
void TailPlanes(int i);
