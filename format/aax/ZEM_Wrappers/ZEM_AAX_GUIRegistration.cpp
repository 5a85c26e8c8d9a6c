// The GUI object's create function for the description.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_GUIRegistration.h"

#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI.h"

void* ZEM_AAX_GUICreateFunction ()
{
	return reinterpret_cast<void*> (&ZEM_w9Vk_0x020001_ZEM_AAXWrapper_GUI::Create);
}
