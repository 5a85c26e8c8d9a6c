// The body of the create functions the description registers: a new object, or null when its
// construction throws (memory ran out), so that no exception reaches the host.
#pragma once

template <typename Object>
Object* ZEM_AAX_CreateForHost ()
{
	try
	{
		return new Object ();
	}
	catch (...)
	{
		return nullptr;
	}
}
