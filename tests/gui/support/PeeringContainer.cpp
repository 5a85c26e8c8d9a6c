// Kit-less view container that makes and owns recording peers.
#include "tests/gui/support/PeeringContainer.h"

#include <algorithm>

namespace zemtest
{

PeeringContainer::PeeringContainer(const ZEMRect& rect, ZEMMasterGraphicalEngine* engine_) : size(rect), engine(engine_) {}

// Deletes only the peers this container made. Peers a control brought with it are left to their
// owners.
PeeringContainer::~PeeringContainer()
{
  // Last made goes first, as a view tree releases its newest views.
  for (auto it = peers.rbegin(); it != peers.rend(); ++it)
    delete *it;
}

// Null is refused, and duplicates are kept.
bool PeeringContainer::addViewContainer(ZEMViewContainer* child)
{
  if (!child)
    return false;
  children.push_back(child);
  return true;
}

bool PeeringContainer::removeViewContainer(ZEMViewContainer* child)
{
  auto it = std::find(children.begin(), children.end(), child);
  if (it == children.end())
    return false;
  children.erase(it);
  return true;
}

bool PeeringContainer::addControl(ZEMBaseControl* control)
{
  if (!control)
    return false;
  ++adds;
  // A control that already has a peer keeps it, and the container does not own that peer. Only
  // peers made here go into the peers list.
  if (!control->getPeer())
  {
    EditingPeer* peer = new EditingPeer(control);
    peers.push_back(peer);
  }
  // Any EditingPeer is marked attached, whether it was made here or not.
  if (EditingPeer* peer = dynamic_cast<EditingPeer*>(control->getPeer()))
    peer->attached = true;
  control->setParentContainer(this);
  shown.push_back(control);
  return true;
}

bool PeeringContainer::removeControl(ZEMBaseControl* control)
{
  if (!control)
    return false;
  // The control is counted and detached even when it was never added here.
  ++removals;
  control->setParentContainer(nullptr);
  auto it = std::find(shown.begin(), shown.end(), control);
  if (it != shown.end())
    shown.erase(it);
  if (EditingPeer* peer = dynamic_cast<EditingPeer*>(control->getPeer()))
  {
    peer->attached = false;
    peer->editing = false;  // a field taken out of its container stops taking keys
    // Answers true only when an EditingPeer serves the control. Otherwise it answers false, though
    // the control is detached all the same.
    return true;
  }
  return false;
}

bool PeeringContainer::containsViewContainer(ZEMViewContainer* child, bool)
{
  // The deep flag is ignored, so only direct children count.
  return std::find(children.begin(), children.end(), child) != children.end();
}

bool PeeringContainer::containsControl(ZEMBaseControl* control, bool)
{
  return std::find(shown.begin(), shown.end(), control) != shown.end();
}

EditingPeer* PeeringContainer::peerOf(ZEMBaseControl* control) const
{
  // Finds only peers this container made, not one a control already had.
  for (EditingPeer* peer : peers)
  {
    if (peer->getControl() == control)
      return peer;
  }
  return nullptr;
}

}  // namespace zemtest
