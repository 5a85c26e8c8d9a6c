// The GUI object's create function for the description, or null while the deliverable has no
// GUI object; the description registers the GUI object only when there is one.
#pragma once

void* ZEM_AAX_GUICreateFunction ();
