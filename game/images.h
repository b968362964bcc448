// The images start-up creates or loads, kept for the whole run.
#pragma once

struct Image;
struct Pixmap;

// The thirteen blank images, in creation order; drawn into and grabbed later.
extern Image* NavPlane;  // the plane from the side, 512 x 124
extern Image* NavPlTop;  // the plane from above, 512 x 456
extern Image* Hooks;
extern Image* Skid;
extern Image* UnderG;
extern Image* Wedge;
extern Image* Waves;
extern Image* Needle;
extern Image* Surface;
extern Image* BarrierT;
extern Image* BarrierB;
extern Image* Smoke;
extern Image* Spike;

// The plane's part images, from above and from the side.
extern Image* WING;
extern Image* WING2;
extern Image* WING2B;
extern Image* WING_S;
extern Image* WING2_S;
extern Image* TAIL;
extern Image* TAIL_S;
extern Image* BODY;
extern Image* BODY_S;
extern Image* REAR;
extern Image* REAR_S;
extern Image* RUDR_S;
extern Image* CANO;
extern Image* CANO_S;
extern Image* ENGN;
extern Image* ENGN_S;

// Wheels, panel, menus, title, scenery, aircraft, targets and situation charts.
extern Image* FroWheel;
extern Image* BakWheel;
extern Image* Instru;
extern Image* InstruW;
extern Image* Options;
extern Image* Missions;
extern Image* Control;
extern Pixmap* Title;
extern Image* Tormeg;
extern Image* PalmTree;
extern Image* AirPlane;
extern Image* Volcano;
extern Image* Balloon;
extern Image* Carrier;
extern Image* BattleShip;
extern Image* XYdspLH;
extern Image* XYdspLF;
extern Image* XYdspSH;
extern Image* XYdspSF;
extern Image* XYdspAH;
extern Image* XYdspAF;

// Bullet, tracer burst, bomb, wind arrow, clouds and propeller.
extern Image* Bullet;
extern Image* Bullets;
extern Image* BOMB;
extern Image* WindAW;
extern Image* Cloudy;
extern Image* PropAnim;

// Creates the thirteen blank images.
void CreateBlankImages();
// Loads the part images, wheels, panel, menus, title, backdrop and palm tree with black as
// the mask colour, then with white the other aircraft, volcano, balloon, carrier,
// battleship and situation charts.
void LoadStartupPictures();
// Loads the bullet, tracer burst, bomb, wind arrow, cloud and propeller pictures (white is
// still the mask colour), then makes black the mask colour for the rest of the run.
void LoadFlightPictures();
