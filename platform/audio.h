// Sounds, channels and our own mixer over one SDL audio device (44,100 Hz stereo).
//
// The game thread never waits on the audio thread: channel calls change the game's copy of
// the channels, and CommitAudio (run by Flip, Delay and EndGraphics) hands the whole set over
// to the mixer at once. What a frame leaves on a channel is what is heard: a resume and a
// pause in the same frame leave the channel paused where it was.
//
// Every call ignores a null sound or channel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded sound, kept for the rest of the run (the mixer reads it without locks).
struct Sound {
    int channels = 1;              // 1 or 2
    int rate = 44100;              // sample frames per second
    int frames = 0;                // sample frames
    bool loop = false;             // loops without a gap until paused or stopped
    std::vector<int16_t> samples;  // interleaved, 16-bit (8-bit sounds scaled up)
};

// A mixer channel: volume, pan and rate stay with it for every sound it plays.
struct Channel {
    int slot = -1;  // mixer slot; -1 once released by StopChannel
};

inline constexpr int kAudioRate = 44100;
inline constexpr int kAudioChannelsMax = 64;  // channels alive at once
inline constexpr int kSoundStartDelayMs = 20;

enum SoundFlag { SOUND_LOOP = 1 };

// Opens the audio device and starts mixing; false (and the game runs silent) when no device
// opens. Calling it again while open does nothing.
bool StartAudio();
// Closes the device; channels and sounds stay, nothing is heard.
void EndAudio();
bool AudioDeviceOpen();

// Decodes a PCM WAV file (8 or 16 bits, mono or stereo, any rate); flags & SOUND_LOOP makes
// it loop. nullptr when the file cannot be opened or is not such a WAV.
Sound* LoadSound(const std::string& url, int flags);

// A new channel holding no sound, volume 1, pan 0, rate 1; nullptr when all are in use.
Channel* AllocChannel();
// Cuts what the channel holds and starts the sound from its beginning, 20 ms after the call,
// with the channel's volume, pan and rate. Without a channel a new one is allocated.
// Returns the channel.
Channel* PlaySound(Sound* sound, Channel* channel = nullptr);
// As PlaySound, but the sound waits paused at its start until ResumeChannel.
Channel* CueSound(Sound* sound, Channel* channel = nullptr);
// Holds the sound where it is; no effect on a paused, ended or empty channel.
void PauseChannel(Channel* channel);
// Continues a paused sound from where it was held; no effect on a playing or ended one.
void ResumeChannel(Channel* channel);
// Stops the sound and releases the channel; later calls on it are ignored.
void StopChannel(Channel* channel);
// Linear gain, kept in steps of 1/4,096 (the remainder dropped); 0 and up.
void SetChannelVolume(Channel* channel, float volume);
// -1 left .. 1 right, in steps of 1/4,096: pan p > 0 lowers the left side to (1 - p) x volume,
// pan p < 0 lowers the right side to (1 + p) x volume.
void SetChannelPan(Channel* channel, float pan);
// Playback speed as a factor of the sound's own rate, in steps of 1/65,536; 0 holds still.
void SetChannelRate(Channel* channel, float rate);
// True while the channel holds a sound that is neither paused nor ended.
bool ChannelPlaying(Channel* channel);

// Hands the channel states left by the game thread to the mixer (registered with Flip and
// Delay; the game need not call it).
void CommitAudio();

// Test hooks. RenderAudioForTest mixes the next block of frames (stereo, interleaved) with the
// same code as the device, timed by MilliSecs(); once used, an open device is paused so the
// test owns the mixer. ResetAudioForTest closes the device and releases every channel.
void RenderAudioForTest(int16_t* stereoOut, int frames);
void ResetAudioForTest();
