// Copies one bitmap into another with every channel (alpha included) scaled by a fade factor
// in 0..1, so old pictures fade to transparent. The goniometer fades its trace this way.
#pragma once

class ZEMBitmap;

// Copies the pixels that both bitmaps have (their intersection from the top-left corner).
// A fade of 0 or less (or not a number) clears, above 1 copies unchanged. Null bitmaps, or
// bitmaps without pixels, change nothing.
void copyBitmapFaded(ZEMBitmap* source, ZEMBitmap* destination, double fade);
