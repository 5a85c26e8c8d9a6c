// A GUI or direct-data object initialised on one of our parameters objects: the controller
// wrapper lists it and tells it when the parameters object goes, so it never reaches the freed
// parameters object, wrapper or editor link.
#pragma once

class ZEM_AAX_LinkedObject
{
public:
	// Told by the controller wrapper as it goes: nothing of the instance is reached again.
	virtual void parametersObjectGone () = 0;

protected:
	~ZEM_AAX_LinkedObject () = default;
};
