// Drives a screen that blocks in its own event loop, step by step, from the event pump.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

#include "game/screen.h"
#include "platform/events.h"
#include "platform/events_internal.h"
#include "platform/gui.h"
#include "platform/gui_internal.h"
#include "platform/gui_test_driver.h"

// Drives a screen that blocks in WaitEvent. Each step runs on the main thread, from the event
// pump, once the screen has taken every event that the earlier steps caused and waits for more;
// the steps get the screen's window.
class ScreenScript {
public:
    using Step = std::function<void(Gadget* window)>;

    ScreenScript& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }

    Screen Run(Screen (*screen)()) {
        active_ = this;
        guitest::OnWindowComposed(&Started);
        const Screen next = screen();
        guitest::OnWindowComposed(nullptr);
        if (timer_) SDL_RemoveTimer(timer_);
        timer_ = 0;
        SetGuiEventFilter(&gui::HandleSdlEvent);
        active_ = nullptr;
        EXPECT_EQ(next_, steps_.size()) << "the screen returned before the last step";
        // A quit leaves the screen's window open, as the process would end.
        for (Gadget* w : guitest::Windows())
            if (w == window_) {
                leftOpen_ = true;
                FreeGadget(w);
            }
        guitest::Pump();
        FlushEvents();
        return next;
    }

    // The screen returned without freeing its window.
    bool LeftOpen() const { return leftOpen_; }

private:
    static Uint32 StepEvent() {
        static const Uint32 type = SDL_RegisterEvents(1);
        return type;
    }
    // The screen's window is up; CreateWindow has installed the GUI's filter, so ours goes in
    // over it now.
    static void Started(Gadget* window) {
        guitest::OnWindowComposed(nullptr);
        active_->window_ = window;
        pending_ = false;
        SetGuiEventFilter(&Filter);
        active_->timer_ = SDL_AddTimer(2, &Tick, nullptr);
    }
    // On SDL's timer thread: asks the pump to look again.
    static Uint32 Tick(Uint32 interval, void*) {
        if (!pending_.exchange(true)) {
            SDL_Event e{};
            e.type = StepEvent();
            SDL_PushEvent(&e);
        }
        return interval;
    }
    // Nothing waits in the game's queue: the screen has handled everything so far.
    static bool Idle() {
        const std::vector<guitest::Posted> waiting = guitest::Drain();
        for (const guitest::Posted& p : waiting) PostEvent(p.id, p.source, p.data);
        return waiting.empty();
    }
    static bool Filter(const SDL_Event& e) {
        if (e.type != StepEvent()) return gui::HandleSdlEvent(e);
        ScreenScript& s = *active_;
        if (Idle()) {
            if (s.next_ < s.steps_.size()) {
                s.steps_[s.next_++](s.window_);
            } else if (++s.idle_ == 1000) {
                ADD_FAILURE() << "the screen is still open after the last step";
                PostEvent(AppTerminate);
            }
        }
        pending_ = false;  // only now, so the next look comes after the step's own input
        return true;
    }

    std::vector<Step> steps_;
    size_t next_ = 0;
    int idle_ = 0;
    bool leftOpen_ = false;
    Gadget* window_ = nullptr;
    SDL_TimerID timer_ = 0;
    static inline ScreenScript* active_ = nullptr;
    static inline std::atomic<bool> pending_{false};
};
