// The event pump and queue. SDL's events are drained on the main thread: the GUI layer's filter
// sees each first, then quit requests and close boxes become game events and the rest feeds the
// polled input. Timers are kept here too and post their ticks when the pump finds them due, so
// no tick is ever made on another thread.
#include "platform/events.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <vector>

#include "platform/events_internal.h"
#include "platform/gl_internal.h"

namespace {

using Clock = std::chrono::steady_clock;

struct QueuedEvent {
    int id = 0;
    void* source = nullptr;
    int data = 0;
};

// A queue that nobody reads (the flight reads none) must not grow without end.
constexpr size_t kMaxQueued = 4096;

std::deque<QueuedEvent> g_queue;
QueuedEvent g_current;
GuiEventFilter g_filter = nullptr;
bool g_pumping = false;

// SIGINT, SIGTERM and a closed terminal (SIGHUP) are quit requests. The game's own handler
// takes them from before SDL starts, and SDL installs none of its own, so that one that comes
// while the program starts is kept until the game reads it. Whichever thread takes the signal
// sets the flag, and only a lock-free atomic is safe to set from a handler and to read on the
// main thread.
std::atomic<bool> g_quitSignal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnQuitSignal(int) {
    g_quitSignal.store(true);
}

}  // namespace

struct Timer {
    Clock::duration period{};
    Clock::time_point due{};
    bool pending = false;  // a tick of this timer waits in the queue
    int ticks = 0;
};

namespace {

std::vector<Timer*> g_timers;

Timer* FindTimer(void* source) {
    for (Timer* t : g_timers) {
        if (t == source) return t;
    }
    return nullptr;
}

// Posts one tick for each timer that has fallen due and has none waiting; a timer that is
// late by several periods still gets one tick, and keeps its cadence afterwards.
void PostDueTicks() {
    const Clock::time_point now = Clock::now();
    for (Timer* t : g_timers) {
        if (now < t->due) continue;
        if (!t->pending) {
            ++t->ticks;
            t->pending = true;
            g_queue.push_back({TimerTick, t, t->ticks});
        }
        const auto missed = (now - t->due) / t->period + 1;
        t->due += t->period * missed;
    }
}

// Milliseconds until the next timer falls due, or -1 with no timer.
int MillisToNextTick() {
    if (g_timers.empty()) return -1;
    Clock::time_point next = g_timers.front()->due;
    for (Timer* t : g_timers) next = std::min(next, t->due);
    const auto wait = next - Clock::now();
    if (wait <= Clock::duration::zero()) return 0;
    // Rounded up, so that the wait does not end just before the tick.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
    return static_cast<int>(std::min<decltype(ms)>(ms, 1 << 30));
}

// The longest one wait blocks on the display alone: events that other threads hand to SDL
// (device hot-plug, test drivers) are taken in within it.
constexpr int kWaitSliceMs = 10;

// Blocks until the display has input or SDL holds an event, for at most timeoutMs (-1: no
// limit) and at most one slice. SDL's own wait is not used on X11: while it blocks, each event
// that reaches SDL's queue, from another thread or from SDL's own dispatch, makes it send a
// wake-up message to its newest window over a second connection; when that window has just
// been destroyed the server answers BadWindow there, and Xlib's default handler ends the
// process.
void BlockForInput(int timeoutMs) {
    SDL_PumpEvents();  // reads what the connection holds and sends what is buffered
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const int slice = timeoutMs < 0 ? kWaitSliceMs : std::min(timeoutMs, kWaitSliceMs);
    if (slice <= 0) return;
    const int fd = XConnectionFd(gl::HiddenWindow());
    if (fd < 0) {  // another driver, or no window yet: SDL's wait messages no window then
        SDL_WaitEventTimeout(nullptr, slice);
        return;
    }
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, slice);
}

// The windows whose close is a quit request, by SDL window id, with the source their closes
// name; a window that has gone has no source and stays listed until the next hand-over.
struct QuitWindow {
    Uint32 id = 0;
    void* source = nullptr;
};
std::vector<QuitWindow> g_quit_windows;

const QuitWindow* FindQuitWindow(Uint32 windowID) {
    for (const QuitWindow& w : g_quit_windows)
        if (w.id == windowID) return &w;
    return nullptr;
}

bool IsQuitSource(const void* source) {
    return source && std::any_of(g_quit_windows.begin(), g_quit_windows.end(),
                                 [source](const QuitWindow& w) { return w.source == source; });
}

// A window's close: a quit window's names what its owner named, and a gone one's is the quit
// request it stands for; any other names the SDL window.
void PostWindowClose(Uint32 windowID) {
    const QuitWindow* quit = FindQuitWindow(windowID);
    if (quit && !quit->source) {
        PostEventCoalesced(AppTerminate, nullptr, 0);
    } else {
        PostEventCoalesced(WindowClose, quit ? quit->source : SDL_GetWindowFromID(windowID), 0);
    }
}

void HandleSdlEvent(const SDL_Event& e) {
    if (g_filter && g_filter(e)) return;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            PostEventCoalesced(AppTerminate, nullptr, 0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) PostWindowClose(e.window.windowID);
            break;
        default:
            HandleInputEvent(e);
            break;
    }
}

// Takes the first queued event as the current one; false when the queue is empty.
bool TakeNext() {
    if (g_queue.empty()) return false;
    g_current = g_queue.front();
    g_queue.pop_front();
    if (g_current.id == TimerTick) {
        if (Timer* t = FindTimer(g_current.source)) t->pending = false;
    }
    return true;
}

}  // namespace

void InitEvents() {
    static bool done = false;
    if (done) return;
    done = true;
    // Closing the last window posts WindowClose only; quitting is for quit requests.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    CatchQuitSignals();
    if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_InitSubSystem(SDL_INIT_EVENTS);
}

void CatchQuitSignals() {
    static bool done = false;
    if (done) return;
    done = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored at start stays ignored (nohup, a job started in the background).
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction sa {};
        sa.sa_handler = OnQuitSignal;
        sa.sa_flags = SA_RESTART;  // a system call it interrupts goes on rather than failing
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

void SetGuiEventFilter(GuiEventFilter filter) {
    g_filter = filter;
}

void PostEventCoalesced(int id, void* source, int data) {
    for (QueuedEvent& q : g_queue) {
        if (q.id == id && q.source == source) {
            q.data = data;
            return;
        }
    }
    PostEvent(id, source, data);
}

void PumpSystemEvents() {
    InitEvents();
    if (g_pumping) return;  // a filter that pumps again must not recurse
    g_pumping = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleSdlEvent(e);
    if (g_quitSignal.exchange(false)) PostEventCoalesced(AppTerminate, nullptr, 0);
    PostDueTicks();
    g_pumping = false;
}

int WaitEvent() {
    for (;;) {
        PumpSystemEvents();
        if (TakeNext()) return g_current.id;
        BlockForInput(MillisToNextTick());
    }
}

int PollEvent() {
    PumpSystemEvents();
    if (TakeNext()) return g_current.id;
    g_current = QueuedEvent{};
    return 0;
}

int EventID() {
    return g_current.id;
}

void* EventSource() {
    return g_current.source;
}

int EventData() {
    return g_current.data;
}

void PostEvent(int id, void* source, int data) {
    if (g_queue.size() >= kMaxQueued) return;
    g_queue.push_back({id, source, data});
}

void ForgetEventSource(const void* source) {
    // A close of a quit window still waiting as the window goes stays what it is: a quit request.
    const bool quits = IsQuitSource(source) &&
                       std::any_of(g_queue.begin(), g_queue.end(), [source](const QueuedEvent& q) {
                           return q.id == WindowClose && q.source == source;
                       });
    std::erase_if(g_queue, [source](const QueuedEvent& q) { return q.source == source; });
    if (g_current.source == source) g_current.source = nullptr;
    for (QuitWindow& w : g_quit_windows)
        if (w.source == source) w.source = nullptr;
    if (quits) PostEventCoalesced(AppTerminate, nullptr, 0);
}

void AddQuitWindow(SDL_Window* window, void* source) {
    if (window && source) g_quit_windows.push_back({SDL_GetWindowID(window), source});
}

Timer* CreateTimer(double hz) {
    if (!(hz > 0)) return nullptr;
    InitEvents();
    auto* t = new Timer;
    t->period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
    if (t->period <= Clock::duration::zero()) t->period = Clock::duration(1);
    t->due = Clock::now() + t->period;
    g_timers.push_back(t);
    return t;
}

void StopTimer(Timer* timer) {
    auto it = std::find(g_timers.begin(), g_timers.end(), timer);
    if (it == g_timers.end()) return;
    g_timers.erase(it);
    std::erase_if(g_queue,
                  [timer](const QueuedEvent& q) { return q.id == TimerTick && q.source == timer; });
    delete timer;
}

int TimerTicks(Timer* timer) {
    return FindTimer(timer) ? timer->ticks : 0;
}

bool QuitRequested() {
    return g_quitSignal.load() ||
           std::any_of(g_queue.begin(), g_queue.end(), [](const QueuedEvent& q) {
               return q.id == AppTerminate || (q.id == WindowClose && IsQuitSource(q.source));
           });
}

namespace {
// Empties the queue, forgets the current event, the timers' waiting ticks (a dropped tick does
// not hold the next one) and the quit windows that have gone.
void DropQueuedEvents() {
    g_queue.clear();
    g_current = QueuedEvent{};
    for (Timer* t : g_timers) t->pending = false;
    std::erase_if(g_quit_windows, [](const QuitWindow& w) { return !w.source; });
}
}  // namespace

void DropLeftoverEvents() {
    PumpSystemEvents();
    const bool quit = QuitRequested();
    DropQueuedEvents();
    if (quit) PostEvent(AppTerminate);
    DropInputHits();
}

void FlushEvents() {
    DropQueuedEvents();
}
