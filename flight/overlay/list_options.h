// The in-flight mission menu.
#pragma once

struct Image;

// Runs at the end of every frame while the mission menu is up; closes the controls help.
void ListOptions();
// Makes the kept inside of the menu picture ahead of the frames that show the menu, as they
// draw it over the whole screen, and gives it; leaves the drawing state changed.
Image* KeepMenuInside();
