// The event queue and timers. Everything runs on the main thread: the system's events, timer
// ticks and gadget events all reach the game through this one queue.
#pragma once

#include <cstdint>

// Event ids.
// A quit request: the system's (SIGINT, SIGTERM, ...), or a quit window's close still waiting
// as the window went.
inline constexpr int AppTerminate = 0x103;
inline constexpr int TimerTick = 0x801;  // source: the timer; data: its tick count
inline constexpr int GadgetAction = 0x2001;
inline constexpr int GadgetPaint = 0x2002;
inline constexpr int GadgetSelect = 0x2003;
inline constexpr int WindowClose = 0x4003;  // the close box; the window stays open

// Takes in every pending system event: input state, window closes, quit requests, and the
// ticks of timers that are due. Flip calls it every frame.
void PumpSystemEvents();

// Waits for the next event, makes it the current one and returns its id.
int WaitEvent();
// The next event if one is waiting (made current, its id returned), else 0 at once.
int PollEvent();
// The current event.
int EventID();
void* EventSource();
int EventData();
// Adds an event at the end of the queue.
void PostEvent(int id, void* source = nullptr, int data = 0);

// A repeating timer posting TimerTick events with itself as the source. A timer has at most
// one tick waiting in the queue: ticks that fall due while one waits are merged into it.
struct Timer;
// nullptr when hz is not positive.
Timer* CreateTimer(double hz);
// Stops and frees the timer; its waiting tick, if any, is taken off the queue.
void StopTimer(Timer* timer);
// Ticks the timer has posted so far.
int TimerTicks(Timer* timer);

// True while a quit request waits: a quit signal not taken in yet, or in the queue one of the
// system or a close of a quit window (the game display, the title window: the window manager's
// quit of the game). The flight reads no events but ends on one; start-up stops on one.
bool QuitRequested();

// The hand-over between screens: takes in what the system holds, then drops every waiting event,
// every key and button press not asked for yet and the wheel's change not taken yet (held keys
// and buttons stay held), so that nothing one screen left acts in the next. Only a quit request
// stays, as one AppTerminate: one of the system, or a close of a quit window, also of one that has
// closed since.
void DropLeftoverEvents();

// Test hook: empties the queue and the current event.
void FlushEvents();
