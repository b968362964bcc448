// The score messages of a scripted flight: what was shown, and the check that the score it
// leaves is what the messages, the hits and the shots add up to.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "game/settings.h"
#include "tests/support/flight_script.h"

// The messages taken for show since the flight opened, oldest first.
inline std::vector<std::string> ShownMessages() {
    return {ScoreMessages().shown.begin(), ScoreMessages().shown.end()};
}

inline bool WasPosted(const std::string& text) {
    const auto& posted = ScoreMessages().posted;
    return std::find(posted.begin(), posted.end(), text) != posted.end();
}

// Runs frames until no message waits or shows, then checks that the score is the sum of the
// points of the messages shown, plus 5 for each hit on another aircraft, less 5 for each hit
// the player took and 1 for each of its shots.
inline void ExpectEveryMessageScored(FlightScript& fly) {
    fly.RunUntil([] { return ScoreMSG.empty() && ScoreTMP.empty(); }, 2000);
    EXPECT_TRUE(ScoreMSG.empty() && ScoreTMP.empty()) << "still showing " << ScoreTMP;
    int32_t sum = 0;
    for (const std::string& text : ShownMessages()) sum += MessagePoints(text);
    const int given = HITS[1] + HITS[2] + HITS[3];
    EXPECT_EQ(SCORE, sum + 5 * given - 5 * HITS[0] - fly.Shots());
}
