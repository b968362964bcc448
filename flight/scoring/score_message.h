// The score message: posting into the slot, the message on show scrolling in with the
// teletype, resting and adding its points, and the combat missions' completion at a landing.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

extern std::string ScoreTMP;  // the message on show; empty: none

// Stores text in ScoreMSG, replacing a message that waits there.
void PostScore(const char* text);

// A message's points: its last four characters (the whole text when shorter) read as leading
// blanks, an optional sign and digits; 0 when they hold no digits.
int32_t MessagePoints(std::string_view text);

// SCORE + points, held to the int range.
void AddScore(int64_t points);

// One frame of the message on show, taking the waiting one when none is: the teletype, the
// text drawn at its place in the world view, then a 3 px step in or a frame of rest; the
// ninth resting frame adds its points.
void ScoreMessageStep();

// For tests: the texts seen in the slot (posted) and the texts taken for show, oldest first,
// the last 64 of each.
struct ScoreMessageLog {
    std::deque<std::string> posted;
    std::deque<std::string> shown;
};
const ScoreMessageLog& ScoreMessages();
void ClearScoreMessages();

// Notes a text that another step of the frame left in the slot (called at the start of the
// scoring step).
void NoteWaitingScore();
