// Kept pictures: grabbed once, copied opaque while their key holds.
#include "flight/kept_picture.h"

#include "platform/draw.h"
#include "platform/image.h"

bool IsKept(const KeptPicture& kept, const KeptKey& key) {
    // A picture counts as kept only when it has an image and all eleven key places match.
    return kept.image && kept.key == key;
}

void Keep(KeptPicture& kept, const KeptKey& key, int x, int y, int w, int h) {
    // The old image is freed and a fresh w x h one is grabbed; a handle at 0,0 makes DrawKept's
    // position its top-left corner.
    FreeImage(kept.image);
    kept.image = CreateImage(w, h, 1, 0);
    SetImageHandle(kept.image, 0, 0);
    GrabImage(kept.image, x, y, 0);
    kept.key = key;
}

void DrawKept(const KeptPicture& kept, int x, int y) {
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetOrigin(0, 0);
    SetScale(1, 1);
    SetRotation(0);
    SetColor(255, 255, 255);
    SetAlpha(1);
    const int blend = GetBlend();
    SetBlend(SOLIDBLEND);
    DrawImage(kept.image, static_cast<float>(x), static_cast<float>(y));
    SetBlend(blend);
}
