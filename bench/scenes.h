// Flight scenes for the benchmarks that measure whole frames: a mission's start, then the changes
// that put the scene in place, opened at a display size and zoom step with the camera settled.
#pragma once

struct Scene {
    int mission;
    void (*place)();
};

inline constexpr int kSceneFrameMs = 16;  // the test clock's step per frame

// The three others flying level beside the player at its speed, within the screen at zoom
// step 2 and 4.
void CompanyInSight();

// Low over the carrier's deck with the three others.
void OverCarrier();
// Low over the sea short of the first battleship, which is afloat and fires, with the three
// others.
void NearBattleship();

// Opens the game display at the size and zoom step, starts the scene's mission, puts the scene
// in place and lets the camera settle in unpaced frames on the test clock (left running).
bool OpenScene(const Scene& scene, int width, int height, int zoom);

// CPU of a run of flight frames on the test clock, ms: the game thread's, and all threads',
// the renderer's counted in full.
struct SceneCpu {
    double gameMs = 0, allMs = 0;
};
SceneCpu RunSceneFrames(int frames);
