// A fixture for screens driven from the GUI's compose hook: each time the pump has composed a
// window, the hook runs whatever the test has put in g_onCompose.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/events.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"

inline std::function<void(Gadget*)> g_onCompose;

inline void ComposeHook(Gadget* window) {
    if (g_onCompose) g_onCompose(window);
}

// Installs the hook around each test, and leaves no window event behind.
class ComposeHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        FlushEvents();
        guitest::OnWindowComposed(&ComposeHook);
    }
    void TearDown() override {
        guitest::OnWindowComposed(nullptr);
        g_onCompose = nullptr;
        guitest::Pump();
        FlushEvents();
    }
};
