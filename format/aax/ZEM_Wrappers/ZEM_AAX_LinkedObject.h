// A GUI or direct-data object initialised on one of our parameters objects: the controller
// wrapper lists it and tells it when the parameters object goes, so it never reaches the freed
// parameters object, wrapper or editor link. Both kinds link at Initialize and let go at
// Uninitialize or when told the same way, on top of their own host base
// (ZEM_AAX_LinkedHostObject); each says only what it lets go of besides the link.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IController;
class AAX_IEffectParameters;
class ZEM_AAX_ControllerWrapper;

class ZEM_AAX_LinkedObject
{
public:
	// Told by the controller wrapper as it goes: nothing of the instance is reached again.
	virtual void parametersObjectGone () = 0;

protected:
	~ZEM_AAX_LinkedObject () = default;

	enum class Link
	{
		NotOurs,   // not one of our parameters objects: nothing to link to
		Linked,
		Refused    // ours, but its controller wrapper could not list this object
	};
	// Lists this object in the controller wrapper of `parameters` and remembers that wrapper.
	Link linkTo (AAX_IEffectParameters* parameters);
	// Takes this object out of the remembered wrapper's list and forgets the wrapper.
	void unlink ();

	ZEM_AAX_ControllerWrapper* linkedWrapper = nullptr;   // not owned; cleared when it goes
};

// The host base (the SDK's GUI or direct-data class) with the linking Initialize.
template <class HostObject>
class ZEM_AAX_LinkedHostObject : public HostObject, public ZEM_AAX_LinkedObject
{
public:
	// Links this object to the parameters object's controller wrapper, which unlinks it again
	// if it goes first.
	AAX_Result Initialize (AAX_IController* inController, AAX_IEffectParameters* inEffectParameters) override
	{
		// A second Initialize without an Uninitialize between: the earlier instance is let go.
		letGoOfInstance ();
		HostObject::Initialize (inController, inEffectParameters);
		if (linkTo (inEffectParameters) != Link::Refused)
			return AAX_SUCCESS;
		// Unlinked it could not be told when the instance goes: it keeps nothing of it.
		HostObject::Uninitialize ();
		return AAX_ERROR_NULL_OBJECT;
	}

	// The parameters object outlives this call but maybe not this object: its controller wrapper
	// must not keep pointing at anything that goes with this object.
	AAX_Result Uninitialize () override
	{
		letGoOfInstance ();
		return HostObject::Uninitialize ();
	}

	// Told by the controller wrapper as it goes: nothing of the instance is reached again.
	void parametersObjectGone () override
	{
		letGoOfInstance ();
		this->ForgetEffectParameters ();
	}

protected:
	// Drops what the object holds of the instance it was initialised on and takes it out of
	// that instance's controller wrapper; an object that holds nothing more only unlinks.
	virtual void letGoOfInstance () { unlink (); }
};
