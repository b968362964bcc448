// The world view as the list of its stages, in the order a frame draws them.
#include "flight/view/draw_top.h"

#include "flight/scales.h"
#include "flight/scoring/game_score.h"
#include "flight/state.h"
#include "flight/view/aircraft_pass.h"
#include "flight/view/background_scenery.h"
#include "flight/view/balloons.h"
#include "flight/view/bomb.h"
#include "flight/view/clouds.h"
#include "flight/view/effects.h"
#include "flight/view/flaps.h"
#include "flight/view/ground_contact.h"
#include "flight/view/guide_lines.h"
#include "flight/view/gun_pass.h"
#include "flight/view/horizontal_view.h"
#include "flight/view/main_gear.h"
#include "flight/view/opening.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/sea_course.h"
#include "flight/view/sea_fog.h"
#include "flight/view/tail_hook.h"
#include "flight/view/terrain_strip.h"
#include "flight/view/vertical_view.h"
#include "game/settings.h"
#include "platform/draw.h"

void DrawTOP() {
    WorldViewOpening();  // viewport, camera, alpha; the other aircraft on the screen
    HorizontalView();
    VerticalView();
    FarClouds();
    BackgroundScenery();
    GuideLines();
    BalloonBlock();  // missions 24-26
    SeaCourseGate();
    Bomb();  // carried or falling, with its burst at the battleship
    Flaps();
    MainLandingGear();  // the tail wheel inside its gate, then the gear motor
    TailHook();
    GunPass();
    AircraftPass();
    if (NOENGN != 0) EngineOil();
    NearClouds();
    JudgeRest();  // the ways off the wheels, before the contact tests lean on them
    TerrainStrip();
    GroundContact();
    WorldViewEffects();
    SetLineWidth(GG);
    SeaFog();
    if (SCRON != 0)
        GameScore();
    else
        SCORE = 0;
}
