// The GUI zoom as the editor host applies it: the factor is brought into 70..400 % and then
// snapped so that the frame's height is a whole number of pixels, which keeps the kit's scaled
// drawing free of a fractional last row. Every path that sizes the frame (a new zoom, a new
// panel size) goes through here, so one factor and one panel size always give one frame size.
#pragma once

struct ZEMZoomSnap
{
  double requested = 1.0;  // the factor brought into range
  double current = 1.0;    // frame pixels / frame points, brought into range again
  int frameWidth = 0;      // whole pixels of panel width x requested
  int frameHeight = 0;     // whole pixels of frame height x requested
};

// panelWidth: the product panel's width; frameHeight: the panel's height plus the bar strip,
// both whole points. Snapping is stable: a factor that is already snapped (current of an
// earlier snap for the same sizes) gives the same pixels again, even where the product in
// double precision falls a hair short of the whole number.
ZEMZoomSnap snapZoomToFramePixels(double factor, int panelWidth, int frameHeight);
