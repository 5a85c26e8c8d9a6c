// Makers of fonts and bitmaps for the toolkit-neutral GUI code. The objects they return are
// implemented on the kit; the callers see only the neutral resource interfaces.
#pragma once

class ZEMBitmap;
class ZEMFont;

// A new font (one reference; release with forget). style: 0 plain, 2 bold. A null name gives a
// font without kit font, which answers a null name and size 0.
ZEMFont* createFont(const char* name, double size, int style);

// A new bitmap (one reference; release with forget) for the embedded image id; an id without
// image gives a blank 200 x 175 point bitmap, -1 a bitmap without pixels.
ZEMBitmap* createBitmapFromId(int imageId);

// A new blank bitmap of width x height points at two pixels a point (one reference; release
// with forget, which frees its pixels). Sizes below one pixel give a bitmap without pixels.
ZEMBitmap* createEmptyBitmap(int width, int height);
