// The drawing helpers that the preset bar, its controls, the preset browser and the
// configuration page share: a rounded rectangle drawn as one polygon, and the shortening of a
// text with "..." by a fixed character-width estimate. They keep no state.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class ZEMDrawContext;

// Number of points of the rounded-rectangle polygon: four arcs of nine points (their ends
// shared with the straight edges) and the closing point.
constexpr int kRoundedRectPointCount = 41;

// Fills points with the rounded rectangle's polygon, starting and ending at (left + r, top).
void roundedRectPoints(const ZEMRect& rect, double radius, ZEMPoint (&points)[kRoundedRectPointCount]);

// Draws the rounded rectangle with drawPolygon in the style (0 stroked, 1 filled, 2 both);
// nothing without a context. A radius of 0 gives a rectangle with repeated corner points.
void addRoundedRectPath(const ZEMRect& rect, int style, ZEMDrawContext* dc, double radius);

// The width in points that text fitting assumes for a byte; every byte from 128 up is 7.
unsigned glyphWidth(char c);

// Shortens the text in place so that it fits width points by the glyphWidth estimate: it keeps
// its start and its last (up to nine) characters around "...". Only the first 63 bytes take
// part. Cuts fall on UTF-8 character boundaries, so a multi-byte character is kept whole or
// dropped whole. Null does nothing.
void fitTextToWidth(char* text, double width);
