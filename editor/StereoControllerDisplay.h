// The goniometer: plots the newest 1024 points of the engine's point stream over a fading trace
// of the previous frames, with a graticule, axis labels and two read-outs (zoom and
// nonlinearity) in its top corners that the user drags, wheels or resets. Changes are reported
// as if the display were the zoom, nonlinearity or power control, under that control's tag.
//
// The display keeps only the engine's registry slot number and looks the slot's buffers and
// in-use flag up at every draw, so an engine released while the editor is open leaves nothing
// dangling here. The fade follows the tick count, which tests replace with their own clock.
#pragma once

#include <cstdint>

#include "gui/controls/ZEMCustomControl.h"
#include "platform/win32/ZEMTickCount.h"

class ZEMBitmap;

class StereoControllerDisplay : public ZEMCustomControl
{
public:
  static constexpr int kDisplayTag = 23;
  static constexpr int kMaxPoints = 1024;

  explicit StereoControllerDisplay(const ZEMRect& rect);
  ~StereoControllerDisplay() override;

  // The engine's registry slot; anything outside 0..63 means no slot (no points drawn).
  void setScopeSlot(int slot);
  int getScopeSlot() const { return scopeSlot; }
  // The points the next draw plots: 1024 while the slot is in use and audio runs, else 0.
  int getPointCount() const;
  // While audio is stopped the engine's buffers keep the last points it wrote; they are not
  // plotted then, and the trace fades as it does on silence.
  void setAudioStopped(bool stopped) { audioStopped = stopped; }

  // Parameter values 0..1 (clamped; non-finite values are ignored), followed by a redraw.
  void setZoom(double zoomValue);
  void setNonlinearity(double nonlinearityValue);
  double getZoom() const { return zoom; }
  double getNonlinearity() const { return nonlinearity; }
  // 16^zoom / 4: 0.25 .. 4.0, 1.0 at 0.5.
  double getZoomGain() const;

  // While not active a draw draws nothing (the panel pauses the display behind its pages).
  void setActive(bool isActive) { active = isActive; }
  bool isActive() const { return active; }

  // Parameter ids reported for the three hot areas (all the display's own tag until set).
  void setReportTags(int powerTag, int nonlinearityTag, int zoomTag);
  int getPowerTag() const { return powerTag; }
  int getNonlinearityTag() const { return nonlinearityTag; }
  int getZoomTag() const { return zoomTag; }

  // The clock the fade is timed by; null restores the system's tick count.
  void setTickSource(ZEMPlatform::TickSource source) { tickSource = source; }
  // The trace that the next draw shows under its points; null once it was given up.
  ZEMBitmap* getHistory() const { return history; }

  bool isZoomHovered() const { return zoomHovered; }
  bool isNonlinearityHovered() const { return nonlinearityHovered; }
  bool isZoomDragging() const { return zoomDragging; }
  bool isNonlinearityDragging() const { return nonlinearityDragging; }

  void draw(ZEMDrawContext* context) override;
  MouseResult onMouseDown(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseMoved(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseUp(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseEntered(ZEMPoint& where, int& buttons) override;
  MouseResult onMouseExited(ZEMPoint& where, int& buttons) override;
  bool onWheel(ZEMPoint& where, const float& distance, int& buttons) override;

  // The fade applied to the trace after an interval of dt milliseconds: 0.75^(20 / dt), so a
  // longer interval fades less; 0 when dt is 0.
  static double fadeForInterval(uint32_t dt);

private:
  bool inZoomArea(const ZEMPoint& p) const;
  bool inNonlinearityArea(const ZEMPoint& p) const;
  bool inPowerArea(const ZEMPoint& p) const;
  // Reports v under the tag as the control standing for that parameter would, then takes the
  // display's own tag back.
  void report(int reportTag, double v);
  uint32_t now() const;
  void drawTrace(ZEMDrawContext* context);
  void drawGraticule(ZEMDrawContext* context);
  void drawLabelsAndReadouts(ZEMDrawContext* context);

  int scopeSlot = -1;
  ZEMBitmap* history = nullptr;
  uint32_t lastDrawTick = 0;
  bool active = true;
  bool audioStopped = false;
  double zoom = 0.5;
  bool zoomHovered = false;
  bool zoomDragging = false;
  double zoomLastY = 0.0;
  double nonlinearity = 0.5;
  bool nonlinearityHovered = false;
  bool nonlinearityDragging = false;
  double nonlinearityLastY = 0.0;
  int powerTag = kDisplayTag;
  int nonlinearityTag = kDisplayTag;
  int zoomTag = kDisplayTag;
  ZEMPlatform::TickSource tickSource = nullptr;
};
