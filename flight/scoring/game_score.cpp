// Scoring of the flight.
#include "flight/scoring/game_score.h"

void GameScore() {
    // The messages, judgements and the damage roll are not scored yet.
}
