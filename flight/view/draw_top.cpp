// The world view as the list of its stages, in the order a frame draws them.
#include "flight/view/draw_top.h"

#include "flight/scales.h"
#include "flight/view/aircraft_pass.h"
#include "flight/view/background_scenery.h"
#include "flight/view/clouds.h"
#include "flight/view/ground_contact.h"
#include "flight/view/guide_lines.h"
#include "flight/view/horizontal_view.h"
#include "flight/view/opening.h"
#include "flight/view/sea_course.h"
#include "flight/view/sea_fog.h"
#include "flight/view/terrain_strip.h"
#include "flight/view/vertical_view.h"
#include "platform/draw.h"

void DrawTOP() {
    WorldViewOpening();  // viewport, camera, alpha; the other aircraft on the screen
    HorizontalView();
    VerticalView();
    FarClouds();
    BackgroundScenery();
    GuideLines();
    SeaCourseGate();
    AircraftPass();
    NearClouds();
    TerrainStrip();
    GroundContact();
    SetLineWidth(GG);
    SeaFog();
}
