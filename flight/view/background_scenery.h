// The background scenery on the sea line: the land backdrop strip around the wrap point
// outside the ocean zone, the row of eight volcanoes inside it.
#pragma once

void BackgroundScenery();
