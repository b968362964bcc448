// Image fonts rendered with FreeType, and finding font files with fontconfig.
#pragma once

#include <string>
#include <vector>

struct Image;
struct ImageFont;

enum FontStyle { BOLDFONT = 1, ITALICFONT = 2, SMOOTHFONT = 4 };

// The file of the best match for a fontconfig pattern such as "Arial:bold"; empty when
// fontconfig finds no font file at all.
std::string FindFontFile(const std::string& pattern);
// Loads a TrueType font at a size in pixels; nullptr when the file cannot be read.
ImageFont* LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
void FreeImageFont(ImageFont* font);
// Makes the font current for DrawText (nullptr: the layer's default font).
void SetImageFont(ImageFont* font);
ImageFont* GetImageFont();
// The images of the font's glyphs for the characters of text (blank glyphs have none), made
// now if they were not: for PrepareImages.
std::vector<Image*> GlyphImages(ImageFont* font, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
int FontHeight(const ImageFont* font);
