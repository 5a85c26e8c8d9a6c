// The deliverable has no GUI object yet: hosts show their own controls for its parameters.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_GUIRegistration.h"

void* ZEM_AAX_GUICreateFunction ()
{
	return nullptr;
}
