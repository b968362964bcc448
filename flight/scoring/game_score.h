// Scoring: the score message shown and counted, the touchdown and flight judgements, the
// damage roll and the end-of-flight timer.
#pragma once

// Called at the very end of every world view while scoring is on.
void GameScore();
