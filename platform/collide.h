// Pixel-collision layers: 32 layers of placed image frames, selected by bit masks. A frame is
// placed exactly as DrawImage would draw it now and counts as solid where alpha >= 128 (for
// filtered images, where the bilinear alpha reaches one half). Nothing is clipped to the
// screen or the viewport. No GL context is needed.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

struct Image;

using CollisionId = intptr_t;  // 0 = no id

// Tests the image frame, placed exactly as DrawImage(image, x, y, frame) would draw it now,
// against the layers in collideMask, returning one entry (its id, 0 included) per overlapping
// entry, layer by layer from bit 0 up and in the order written; then writes it with the id into
// the layers in writeMask. A null image or a missing frame returns nothing and writes nothing.
std::vector<CollisionId> CollideImage(Image* image, int x, int y, int frame, uint32_t collideMask,
                                      uint32_t writeMask, CollisionId id = 0);

// Two images, each with its own position, frame, rotation and scale (origin, camera and handle
// as DrawImage); true when a solid pixel of one lies on a solid pixel of the other. Leaves the
// current drawing state as it was.
bool ImagesCollide2(Image* a, int xa, int ya, int framea, float rota, float sxa, float sya,
                    Image* b, int xb, int yb, int frameb, float rotb, float sxb, float syb);

// Empties the layers in mask; 0 empties all 32.
void ResetCollisions(uint32_t mask = 0);

// Test hook: the device pixels that CollideImage would count as solid for this placement, as
// (x, y) pairs in row order, top row first. Large placements are limited as in the layers.
std::vector<std::pair<int64_t, int64_t>> CollisionPixels(Image* image, int x, int y, int frame);
