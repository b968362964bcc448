// The balloon pointers: a dark line from the player's plane to each flying balloon within
// half a mile, and a disc where the line leaves the world view.
#include "flight/view/balloon_pointers.h"

#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/balloons.h"
#include "flight/view/opening.h"
#include "flight/view/view_edge.h"
#include "platform/draw.h"

void BalloonPointers() {
    SetScale(GG, GG);
    SetColor(64, 64, 64);
    SetAlpha(0.325f);
    for (int k = 0; k < kBalloons; ++k) {
        const int i = (NBL + k) % kBalloons;
        if (BALON[i] != 1 || !(DDB[i] < kBalloonNear)) continue;
        SetRotation(180.0f - DRB[i]);
        DrawLine(0, 0, 4.0f * DDB[i], 0, true);
        SetRotation(0);
        if (OffWorldView(DXB[i], DYB[i])) ViewEdgeDisc(DXB[i], DYB[i], 2.0f);
    }
}
