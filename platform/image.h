// Images: single pictures and animation strips of equal cells, each with a handle point,
// flags and the mask colour in force at its creation. Every image has its CPU pixel maps
// (RGBA), kept or made again from its picture; textures are made from them when a frame is
// drawn.
#pragma once

#include <string>
#include <vector>

struct Image;
struct Pixmap;

enum ImageFlag {
    MASKEDIMAGE = 1,     // a picture without alpha is masked with the mask colour
    FILTEREDIMAGE = 2,   // sampled bilinearly
    MIPMAPPEDIMAGE = 4,  // halved copies used when drawn smaller
    DYNAMICIMAGE = 8,    // frames replaced by grabs
};

// Program-wide image defaults.
void AutoMidHandle(bool on);
void AutoImageFlags(int flags);  // -1 leaves them unchanged
int GetAutoImageFlags();
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);

// A blank image (transparent until a grab fills it); flags -1 stand for the defaults and
// the dynamic bit is always added.
Image* CreateImage(int width, int height, int frames = 1, int flags = -1);
// A one-frame image of the picture at url ("embedded::NAME"), or nullptr.
Image* LoadImage(const std::string& url, int flags = -1);
// An image of count cells of cellW x cellH, starting at cell first, cut left to right and
// then row by row; nullptr when the picture holds fewer cells.
Image* LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                     int flags = -1);
// An image made from a pixel map, masked as a load would be.
Image* ImageFromPixmap(const Pixmap& pixmap, int flags = -1);
// An image of cells cut from a pixel map, as LoadAnimImage cuts a picture.
Image* AnimImageFromPixmap(const Pixmap& pixmap, int cellW, int cellH, int first, int count,
                           int flags = -1);
void FreeImage(Image* image);

void SetImageHandle(Image* image, float x, float y);
float ImageHandleX(const Image* image);
float ImageHandleY(const Image* image);
int ImageWidth(const Image* image);
int ImageHeight(const Image* image);
int ImageFrames(const Image* image);
int ImageFlags(const Image* image);
// The mask colour recorded at creation, as 0xRRGGBB.
int ImageMaskColor(const Image* image);

// Makes the textures of every frame of the images now, so that their first draw makes none:
// a display's atlases start empty, and filling them while frames are drawn delays those
// frames. Frames changed later (grabs, LockImage) are uploaded again when next drawn.
void PrepareImages(const std::vector<Image*>& images);

// Frees the image's CPU pixel maps once its frames are in textures (the software renderer
// keeps its textures in the program's memory, so the pixels would be held twice): they are
// made again from the image's picture when needed (the textures of a display opened later,
// ImagePixmap, LockImage). For big pictures that are only drawn. An image not loaded from a
// picture, whose pixels were changed (grabs, LockImage) or asked for (ImagePixmap), keeps its
// pixel maps.
void KeepPixelsInTextures(Image* image);

// Copies the current back buffer's block at device pixel (x, y) of the image's size into
// the frame; outside the buffer is transparent; masked with the mask colour in force now.
void GrabImage(Image* image, int x, int y, int frame = 0);

// The frame's CPU pixel map (RGBA32), or nullptr. It stays valid, whatever is drawn or
// uploaded meanwhile, until the image is freed or a grab replaces the frame's pixels
// (LockImage changes them in place); the image keeps its pixel maps from then on.
const Pixmap* ImagePixmap(const Image* image, int frame = 0);
// The frame's pixel map to change in place; UnlockImage makes the change reach the screen.
Pixmap* LockImage(Image* image, int frame = 0);
void UnlockImage(Image* image, int frame = 0);
