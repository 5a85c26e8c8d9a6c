// The concrete editor host with the preset bar for tests.
#include "tests/presetbar/BarEditorHost.h"

#include "gui/host/ZEMFrame.h"
#include "vstgui/lib/cbuttonstate.h"

namespace zemtest
{

void BarEditorHost::click(double x, double y)
{
  Corvelind::ZEMFrame* f = getZEMFrame();
  if (!f)
    return;
  // The pointer arrives first and the host's tick polls it, as between a user's move and click.
  VSTGUI::CPoint over(x, y);
  f->platformOnMouseMoved(over, VSTGUI::CButtonState(0));
  onIdleTick();
  VSTGUI::CPoint down(x, y);
  f->platformOnMouseDown(down, VSTGUI::CButtonState(VSTGUI::kLButton));
  VSTGUI::CPoint up(x, y);
  f->platformOnMouseUp(up, VSTGUI::CButtonState(0));
}

BarEditorHostFixture::BarEditorHostFixture() : host(new BarEditorHost)
{
  state = new PresetState(&master);
  master.state = state;
  host->setPresetState(state);
  host->open(nullptr);
}

BarEditorHostFixture::~BarEditorHostFixture()
{
  host.reset();
  releasePresetState(state);
}

void BarEditorHostFixture::reopen()
{
  host->close();
  host->setPresetState(state);
  host->open(nullptr);
}

}  // namespace zemtest
