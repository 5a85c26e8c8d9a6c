// The GUI object's create function for the description (proc-pointer id 1).
#pragma once

void* ZEM_AAX_GUICreateFunction ();
