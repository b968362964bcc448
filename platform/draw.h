// The 2D drawing layer and its camera layer. Drawing state belongs to the current context
// (display or canvas) and carries over until it is set again.
#pragma once

#include <string>

struct Image;
struct ImageFont;

enum BlendMode {
    MASKBLEND = 1,   // drawn only where alpha >= 0.5, no blending
    SOLIDBLEND = 2,  // replaces what is beneath
    ALPHABLEND = 3,  // source x alpha + destination x (1 - alpha)
    LIGHTBLEND = 4,  // adds source x alpha
    SHADEBLEND = 5,  // multiplies what is beneath
};

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
// Rotation in degrees, positive clockwise on the screen.
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetTransform(float degrees, float sx, float sy);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// Clips drawing (and Cls) to a rectangle of device pixels.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
// Line width in device pixels; never scaled; under 1 draws 1 pixel wide.
void SetLineWidth(float width);
float GetLineWidth();
void SetClsColor(int r, int g, int b);
void GetClsColor(int& r, int& g, int& b);
void Cls();

// Draws the frame with its handle at (x, y) plus the origin, turned and scaled about the
// handle, tinted by the colour, weighted by the alpha.
void DrawImage(Image* image, float x, float y, int frame = 0);
// A filled rectangle: its corner at (x, y) plus the origin, its size turned and scaled.
void DrawRect(float x, float y, float width, float height);
// A filled ellipse in the box whose corner is at (x, y) plus the origin.
void DrawOval(float x, float y, float width, float height);
// A filled polygon of x, y pairs, placed, turned and scaled about the origin.
void DrawPoly(const float* xy, int pointCount);
// A line from (x1, y1) plus the origin, turned and scaled about that first point; with
// lastPixel the end pixel is drawn too.
void DrawLine(float x1, float y1, float x2, float y2, bool lastPixel = true);
// Text in the current image font: its top-left corner at (x, y) plus the origin, the
// glyphs turned and scaled.
void DrawText(const std::string& text, float x, float y);

// What is drawn from BeginSoftLayer to EndSoftLayer is filled at 1/shrink of the
// resolution, then laid over the picture at once, smoothed: for large, overlapping soft
// pictures such as fog banks, whose pixels then cost a fraction to fill. Alpha and light
// blends; frames are read from their full-size texels. The layer's texture is made once a
// display and kept until the display closes.
void BeginSoftLayer(int shrink);
void EndSoftLayer();

// Camera layer, for the whole drawing layer: a point drawn at (x, y) with the origin
// (ox, oy) lands at focus + zoom x (ox + x, oy + y), turned about the focus by the screen
// rotation; sizes are multiplied by the zoom; line widths and viewports stay device pixels.
void SetScreenFocus(float x, float y);
void GetScreenFocus(float& x, float& y);
void SetZoom(float zoom);
float GetZoom();
void SetScreenRotation(float degrees);

// Where DrawImage would put the frame's four corners (top-left, top-right, bottom-right,
// bottom-left) in device pixels; false when the image or frame does not exist.
bool ImageQuad(const Image* image, float x, float y, int frame, float corners[8]);
