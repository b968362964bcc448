// Scoring of the flight: the rules, the damage roll, the score message and the end of flight.
#include "flight/scoring/game_score.h"

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scoring/damage_roll.h"
#include "flight/scoring/end_of_flight.h"
#include "flight/scoring/score_message.h"
#include "flight/scoring/scoring_rules.h"
#include "platform/draw.h"

void GameScore() {
    NoteWaitingScore();
    SetRotation(0);
    ScoringRules();
    if (Cont6 == 2) DamageRoll();
    if (!ScoreMSG.empty() || !ScoreTMP.empty())
        ScoreMessageStep();
    else if (Cont6 == 3)
        EndOfFlightTimer();
}
