// The peer's destructor takes its control with it.
#include "gui/ZEMEngineView.h"

#include "gui/ZEMBaseControl.h"

ZEMEngineView::~ZEMEngineView()
{
  if (control)
  {
    ZEMBaseControl* served = control;
    served->setPeer(nullptr);
    control = nullptr;
    delete served;
  }
}
