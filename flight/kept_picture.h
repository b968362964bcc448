// Kept pictures: a box of the frame that shows the same pixels frame after frame, drawn once,
// grabbed, and copied opaque in its place while the state it was drawn under stays the same.
#pragma once

#include <array>

struct Image;

// The state a kept picture was drawn under (the display's size, the drawing state in force,
// its box), compared whole; unused places stay 0.
using KeptKey = std::array<int, 11>;

struct KeptPicture {
    Image* image = nullptr;
    KeptKey key{};
};

// True when the kept picture was made under the key.
bool IsKept(const KeptPicture& kept, const KeptKey& key);
// Keeps the box of the back buffer at device pixel (x, y), w x h, under the key.
void Keep(KeptPicture& kept, const KeptKey& key, int x, int y, int w, int h);
// Copies the kept picture as it was grabbed, opaque, with its top-left corner at device pixel
// (x, y). Leaves the camera at device pixels (focus 0, zoom 1), the origin at 0, scale 1,
// rotation 0, white at alpha 1; the blend mode stays as it was.
void DrawKept(const KeptPicture& kept, int x, int y);
