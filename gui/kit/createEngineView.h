// The peer factory: builds the kit peer that suits a control's kind, links control and peer
// both ways and puts the peer on top of the container's kit container. Kinds 1..9 and 13 get
// the control peer, 10 a text label, 11 a text edit, 12 an option menu; 0 and above 13 none.
#pragma once

class ZEMBaseControl;

namespace Corvelind
{

class CZEMViewContainerWrapper;

// True when a peer was built.
bool createEngineView(CZEMViewContainerWrapper* container, ZEMBaseControl* control);

}  // namespace Corvelind
