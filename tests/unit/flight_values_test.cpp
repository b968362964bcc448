// The between-frames check of the flight's values: a mission start passes it, and a bad value
// planted anywhere the build's list reaches (an array of any shape, a name declared among
// several on one line, a double table) or a ring index past its array is reported by name.
#include "tests/support/flight_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "flight/missions.h"
#include "flight/scales.h"
#include "game/tables.h"
#include "tests/support/flight_state.h"

namespace {

TEST(FlightValues, AMissionStartPassesAndEachPlantedFaultIsNamed) {
    ResetFlightOverOpenSea();
    START = 14;
    OPTS = 2;
    Starting();
    ASSERT_EQ(FlightValueFaults(), "");

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* reported;
        std::function<void()> plant;
    };
    const Row rows[] = {
        {"XX[3] = nan", [&] { XX[3] = kNaN; }},
        {"XSM[319] = inf", [&] { XSM[63][4] = kInf; }},
        {"GG_85 = -inf", [&] { GG_85 = -kInf; }},
        {"GG_3 = nan", [&] { GG_3 = kNaN; }},
        {"CosT[359] = nan", [&] { CosT[359] = kNaN; }},
        {"YT[21219] = inf", [&] { YT[kTerrainCells - 1] = kInf; }},
        {"NSP = 128, outside 0..127", [] { NSP = 128; }},
        {"NSM[4] = 64", [] { NSM[4] = 64; }},
        {"Nbul[3] = 4", [] { Nbul[3] = 4; }},
        {"JL = 21120", [] { JL = kWorldCells; }},
        {"CABLE = 5", [] { CABLE = 5; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reported);
        ResetFlightOverOpenSea();
        Starting();
        const double cos359 = CosT[359];
        row.plant();
        EXPECT_NE(FlightValueFaults().find(row.reported), std::string::npos) << FlightValueFaults();
        CosT[359] = cos359;  // the tables are made once, at start-up
    }
    ResetFlightOverOpenSea();
}

}  // namespace
