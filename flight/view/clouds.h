// The two cloud layers: sixteen far clouds behind everything, eight near clouds in front of
// the aircraft. Both keep offsets from the player's plane and drift against its motion.
#pragma once

// This frame's fade of every cloud, by the player's distance from 15,000 ft; set by the far
// clouds, read by the near clouds.
extern float CloudFade;

// Far clouds 0-15: the fade, then each cloud's drift or wrap (not while paused) and its
// four frames.
void FarClouds();
// Near clouds 16-23: drift or wrap (not while paused) and draw, faded by CloudFade.
void NearClouds();
