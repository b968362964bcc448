// The score message: the slot, the scrolling text with its teletype, its points and the
// combat missions' completion.
#include "flight/scoring/score_message.h"

#include <algorithm>
#include <limits>

#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/draw.h"

std::string ScoreTMP;

namespace {

ScoreMessageLog Log;
std::string LastSeen;  // the slot's text as the log last saw it

void Remember(std::deque<std::string>& list, const std::string& text) {
    list.push_back(text);
    if (list.size() > 64) list.pop_front();
}

// A landing in a combat mission completes it once a battleship is sunk and two others are
// down (21-23), or once every balloon is gone (24-26).
void MissionCheck() {
    if (START <= 20 || ScoreTMP.find("LANDING") == std::string::npos) return;
    bool complete = false;
    if (START <= 23) {
        complete = BATTL[1] + BATTL[2] < 2 && DOWN[1] + DOWN[2] + DOWN[3] > 1;
    } else if (START <= 26) {
        complete =
            std::all_of(std::begin(BALON), std::end(BALON), [](uint8_t b) { return b == 0; });
    }
    if (complete) {
        PostScore("MISSION COMPLETE +120");
        MENUS = 1;  // the menu opens while the landing message still scrolls
    }
}

}  // namespace

void PostScore(const char* text) {
    ScoreMSG = text;
    LastSeen = ScoreMSG;
    Remember(Log.posted, ScoreMSG);
}

int32_t MessagePoints(std::string_view text) {
    if (text.size() > 4) text.remove_prefix(text.size() - 4);
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') sign = -1;
        ++i;
    }
    int32_t value = 0;  // at most four digits
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    return sign * value;
}

void AddScore(int64_t points) {
    const int64_t sum = static_cast<int64_t>(SCORE) + points;
    SCORE = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

void ScoreMessageStep() {
    ResumeChannel(ChanEleven);
    if (ScoreTMP.empty()) {
        ScoreTMP = ScoreMSG;
        ScoreMSG.clear();
        LastSeen.clear();
        Remember(Log.shown, ScoreTMP);
        MissionCheck();
        ScorX = GWH;  // its left edge at the screen's right edge
    }
    SetOrigin(static_cast<float>(GWH), 0.71f * GH);
    SetAlpha(0.875f);
    SetScale(1.75f * KGH, 1.75f * KGH);
    SetColor(248, 248, 0);
    DrawText(ScoreTMP, static_cast<float>(ScorX), 0);
    if (ScorX >= 1) {
        ScorX -= 3;
        return;
    }
    // At the centre: nine silent frames, the points added on the last.
    if (ContS > 7) {
        AddScore(MessagePoints(ScoreTMP));
        ScoreTMP.clear();
        ContS = 0;
    } else {
        ++ContS;
    }
    PauseChannel(ChanEleven);
}

const ScoreMessageLog& ScoreMessages() {
    return Log;
}

void ClearScoreMessages() {
    Log = {};
    LastSeen.clear();
}

void NoteWaitingScore() {
    if (ScoreMSG.empty()) LastSeen.clear();  // emptied by a start
    if (ScoreMSG.empty() || ScoreMSG == LastSeen) return;
    LastSeen = ScoreMSG;
    Remember(Log.posted, ScoreMSG);
}
