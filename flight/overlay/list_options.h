// The in-flight mission menu.
#pragma once

// Runs at the end of every frame while the mission menu is up; closes the controls help.
void ListOptions();
