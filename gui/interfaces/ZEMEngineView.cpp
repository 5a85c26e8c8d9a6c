// The peer's destructor takes its control with it.
#include "gui/interfaces/ZEMEngineView.h"

#include "gui/controls/ZEMBaseControl.h"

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
