// The ten flight sounds and the eleven channels that play them.
#include "game/sounds.h"

#include <string>

#include "platform/audio.h"
#include "platform/stream.h"

// All ten sounds and eleven channels stay null until LoadSoundsAndChannels runs.
Sound* RadialSnd = nullptr;
Sound* MachGun = nullptr;
Sound* Popping = nullptr;
Sound* Explode = nullptr;
Sound* Gun50cal = nullptr;
Sound* CrashSnd = nullptr;
Sound* MotorG = nullptr;
Sound* MotorF = nullptr;
Sound* ExploShip = nullptr;
Sound* Teletype = nullptr;

Channel* ChanOne = nullptr;
Channel* ChanTwo = nullptr;
Channel* ChanThree = nullptr;
Channel* ChanFour = nullptr;
Channel* ChanFive = nullptr;
Channel* ChanSix = nullptr;
Channel* ChanSeven = nullptr;
Channel* ChanEight = nullptr;
Channel* ChanNine = nullptr;
Channel* ChanTen = nullptr;
Channel* ChanEleven = nullptr;

namespace {
// Flags 3 loop the sound; 2 plays it once.
Sound* Load(const char* name, int flags) {
    return LoadSound(EmbeddedUrl(name), flags);
}
}  // namespace

void LoadSoundsAndChannels() {
    RadialSnd = Load("Grafix/RadialTwo+.wav", 3);
    // Each looping sound (RadialSnd twice, then MotorG, MotorF and Teletype) gets its channel from
    // CueSound. Each play-once sound shares no channel and gets a bare AllocChannel one. Two
    // channels are cued with RadialSnd, so it can sound on two channels at once.
    ChanOne = CueSound(RadialSnd);
    ChanTwo = CueSound(RadialSnd);
    ChanThree = AllocChannel();
    MachGun = Load("Grafix/MachineG.wav", 2);
    // The volume belongs to the channel, set here before any sound plays on it.
    SetChannelVolume(ChanThree, 0.5f);
    ChanFour = AllocChannel();
    Popping = Load("Grafix/Pop.wav", 2);
    SetChannelVolume(ChanFour, 0.5f);
    ChanFive = AllocChannel();
    Explode = Load("Grafix/Explode.wav", 2);
    SetChannelVolume(ChanFive, 0.4f);
    ChanSix = AllocChannel();
    Gun50cal = Load("Grafix/Gun50cal.wav", 2);
    SetChannelVolume(ChanSix, 0.325f);
    ChanSeven = AllocChannel();
    CrashSnd = Load("Grafix/PlaneCrash.wav", 2);
    SetChannelVolume(ChanSeven, 0.125f);
    MotorG = Load("Grafix/MotorG.wav", 3);
    ChanEight = CueSound(MotorG);
    SetChannelVolume(ChanEight, 0.575f);
    MotorF = Load("Grafix/MotorF.wav", 3);
    ChanNine = CueSound(MotorF);
    SetChannelVolume(ChanNine, 0.425f);
    ChanTen = AllocChannel();
    ExploShip = Load("Grafix/ExploShip.wav", 2);
    SetChannelVolume(ChanTen, 0.975f);
    // ChanTen also gets a playback rate of 0.625. Its 0.975 is the highest volume set here, while
    // ChanOne and ChanTwo are left at whatever volume CueSound gives them.
    SetChannelRate(ChanTen, 0.625f);
    Teletype = Load("Grafix/Teletype2.wav", 3);
    ChanEleven = CueSound(Teletype);
    SetChannelVolume(ChanEleven, 0.375f);
}
