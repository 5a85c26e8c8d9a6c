// What the zoom menu asks of the preset bar when it keeps a picked zoom on the screen: the
// panel's size (the configuration page's rectangle, which covers the panel below the bar
// strip) and the editor height the host's window adds beyond panel and bar strip.
#pragma once

#include "gui/interfaces/ZEMGeometry.h"

class PresetBarZoomHost
{
public:
  virtual ~PresetBarZoomHost() {}

  // The configuration page's rectangle as the bar lays it out: width and height are the
  // analyser panel's, in points.
  virtual ZEMRect getConfigPageRect() = 0;
  // Points of editor height beyond the panel and the 52-point bar strip that the deliverable's
  // window shows: 102 where the host draws its own header into the editor window, else 0.
  virtual int getExtraEditorHeight() = 0;
};
