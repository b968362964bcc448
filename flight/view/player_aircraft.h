// The player's aircraft: the half roll and the attitude sign, its picture and sight line,
// and the underside and gun lines in their collision layers.
#pragma once

#include <cstdint>

constexpr uint32_t kUndersideLayer = 64;  // the underside line, tested by the ground tiles
constexpr uint32_t kGunLineLayer = 128;   // the gun line, tested by the other aircraft

// The gun line's least vertical scale: its three solid rows stay at least one pixel thick
// at every zoom step, so the line never falls between the pixel centres.
constexpr float kGunLineMinScale = 0.35f;

// Turns a half roll under way by 9 degrees (not while crashed) and sets UPDN[0] from the
// roll's cosine, which it returns.
float HalfRoll();

// The level player: underside line, sight line, picture, gun line; ends a half roll.
void LevelPlayer();

// The rolling player: the side view squeezed by the roll's cosine c and the grey top view
// stretched by its sine.
void RollingPlayer(float c);

// The player's turn, with the origin, alpha and rotation of the pass: the half roll, then
// the level or the rolling aircraft. Leaves the scale and colour of the picture drawn last.
void PlayerAircraft();
