// Recording peer for control tests.
#include "tests/gui/support/FakePeer.h"

namespace zemtest
{

FakePeer::FakePeer(ZEMBaseControl* served)
{
  if (served)
    attach(served);
}

void FakePeer::attach(ZEMBaseControl* served)
{
  control = served;
  served->setPeer(this);
  tag = served->getTag();
}

void FakePeer::notifyValueChanged()
{
  ++notifications;
  notifiedValues.push_back(control ? control->getValue() : -1.0);
  if (onNotify)
    onNotify();
}

void FakePeer::setTooltipText(const char* t)
{
  if (t)
    tooltips.push_back(t);
}

// Records every tag a control offers, so that a control passing on a tag it should have
// dropped is seen; like the kit peers, it keeps only non-negative ones.
void FakePeer::setTag(int t)
{
  tags.push_back(t);
  if (t >= 0)
    tag = t;
}

void FakePeer::setText(const char* t)
{
  text = t ? t : "";
  texts.push_back(text);
}

}  // namespace zemtest
