// Hits taken by the player and by the other aircraft, shared by the gun pass and the body layer.
#include "flight/view/hits.h"

#include "flight/missions.h"
#include "flight/state.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/random.h"

bool FlightHeld() {
    return PAUSE != 0 || MENUS != 0;
}

void CountHit(int p) {
    if (HITS[p] < 255) ++HITS[p];
}

void PlayerTakesHit(bool counted, int jolt) {
    PlaySound(Popping, ChanFour);
    SCORE -= 5;
    if (counted) CountHit(0);
    if (HITS[0] > 24) {
        DOWN[0] = 1;
        THROT[0] = 0;
        PlaySound(Explode, ChanFive);
        ScoreMSG = "SHOT DOWN -80";
    }
    RR[0] += static_cast<float>(Rand(-jolt, jolt));
}
