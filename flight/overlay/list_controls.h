// The controls help over the flight.
#pragma once

// Runs at the end of every frame while the controls help is up; closes the mission menu.
void ListControls();
