// The link of a GUI or direct-data object to its instance's controller wrapper.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_LinkedObject.h"

#include "format/aax/ZEM_Wrappers/ZEM_AAX_ControllerWrapper.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"

// Only our own parameters class can be linked. linkedWrapper is set only after the wrapper's
// attach has accepted this object.
ZEM_AAX_LinkedObject::Link ZEM_AAX_LinkedObject::linkTo (AAX_IEffectParameters* parameters)
{
	auto* ours = dynamic_cast<ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper*> (parameters);
	if (!ours)
		return Link::NotOurs;
	ZEM_AAX_ControllerWrapper& wrapper = ours->controllerWrapper ();
	if (!wrapper.attach (this))
		return Link::Refused;
	linkedWrapper = &wrapper;
	return Link::Linked;
}

// Clearing the pointer after detach makes a later unlink, such as the destructor's after
// Uninitialize, do nothing.
void ZEM_AAX_LinkedObject::unlink ()
{
	if (linkedWrapper)
		linkedWrapper->detach (this);
	linkedWrapper = nullptr;
}
