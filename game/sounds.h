// The ten flight sounds and the eleven audio channels, each channel with its one sound.
#pragma once

#include <array>

struct Sound;
struct Channel;

extern Sound* RadialSnd;  // engine drone, loops
extern Sound* MachGun;
extern Sound* Popping;
extern Sound* Explode;
extern Sound* Gun50cal;
extern Sound* CrashSnd;
extern Sound* MotorG;  // gear motor, loops
extern Sound* MotorF;  // flap motor, loops
extern Sound* ExploShip;
extern Sound* Teletype;  // score-message teletype, loops

extern Channel* ChanOne;     // the player's engine
extern Channel* ChanTwo;     // a nearby aircraft's engine
extern Channel* ChanThree;   // gunfire
extern Channel* ChanFour;    // bullet hits
extern Channel* ChanFive;    // explosions
extern Channel* ChanSix;     // the battleship's gun
extern Channel* ChanSeven;   // crash
extern Channel* ChanEight;   // gear motor
extern Channel* ChanNine;    // flap motor
extern Channel* ChanTen;     // big explosions
extern Channel* ChanEleven;  // teletype

// Loads the sounds and sets up the channels; the looping ones wait paused at their start.
void LoadSoundsAndChannels();

// The eleven channels, ChanOne first.
inline std::array<Channel*, 11> AllChannels() {
    return {ChanOne,   ChanTwo,   ChanThree, ChanFour, ChanFive,  ChanSix,
            ChanSeven, ChanEight, ChanNine,  ChanTen,  ChanEleven};
}
