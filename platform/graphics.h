// Displays: the mode list, the full-screen game display with its offscreen back buffer,
// flipping with pacing, and switching between drawing contexts.
#pragma once

#include <cstdint>
#include <vector>

struct GraphicsContext;
struct Pixmap;

struct GraphicsMode {
    int width = 0;
    int height = 0;
    int depth = 0;
    int hertz = 0;  // 60 where the display reports 0
};

std::vector<GraphicsMode> GraphicsModes();
int CountGraphicsModes();
int DesktopWidth();
int DesktopHeight();
int DesktopHertz();

enum GraphicsFlag { GRAPHICS_BACKBUFFER = 2 };

// Chooses the OpenGL 2D driver with the camera layer; flags are the defaults for contexts
// made without flags of their own.
void SetGraphicsDriver(int defaultFlags);

// Opens the game display: a full-screen window showing a width x height back buffer scaled
// to fit. Closes any display still open first. nullptr when it cannot open.
GraphicsContext* Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
// Closes the game display; nothing happens when none is open.
void EndGraphics();
// Shows the back buffer: sync 1 waits for the display's refresh, 0 shows at once.
void Flip(int sync = -1);
// Makes a context current for drawing (nullptr: none).
void SetGraphics(GraphicsContext* context);
GraphicsContext* CurrentGraphics();
GraphicsContext* GameDisplay();  // the open game display, or nullptr
int GraphicsWidth();
int GraphicsHeight();

// Reads the current back buffer (whole, top row first) as RGBA32; for grabs and tests.
Pixmap* ReadBackBuffer();
// Test hook: what the game display's window shows now (its whole drawable, top row first).
Pixmap* ReadDisplayWindow();

// Hooks run by Flip after it presents (the audio layer commits its channel commands there).
using FlipHook = void (*)();
void SetFlipHook(FlipHook hook);
// Test hook: a second function Flip runs, after the first (tests drive whole runs with it).
void SetTestFlipHook(FlipHook hook);

// Test hooks: turn the refresh-rate pacing of Flip(1) off or on; count GL draw calls; count
// the texel bytes uploaded into the texture atlases and the storage bytes the atlases were
// given (the software renderer clears new storage: an atlas that grows costs its whole size).
void SetFramePacing(bool on);
int64_t DrawCallCount();
int64_t TextureUploadBytes();
int64_t TextureStorageBytes();
