// The host's window for one GUI object, as the plug-in sees it: what kind of native view it is,
// the native view itself, and the two requests the plug-in makes of it (a new view size, and a
// parameter's mouse-down for the host's own handling). Implemented by the host.
#pragma once

#include "platform/aax/AAX.h"

// A size or position as the host measures views: vertical first, then horizontal.
struct AAX_Point
{
	float vert = 0.0f;
	float horz = 0.0f;
};

// The kinds of native view a host hands over. On this platform the native view of type 3 is an
// X11 window id, and type 1 is carried the same way; a null view asks the plug-in to open its
// view without a window (offscreen), as a host that renders views itself would.
enum AAX_EViewContainer_Type : int32_t
{
	AAX_eViewContainer_Type_NULL = 0,
	AAX_eViewContainer_Type_NSView = 1,
	AAX_eViewContainer_Type_UIView = 2,
	AAX_eViewContainer_Type_HWND = 3,
};

// Modifier keys that travel with a parameter's mouse-down.
enum AAX_EModifiers : uint32_t
{
	AAX_eModifiers_None = 0,
	AAX_eModifiers_Command = 2,     // Apple / Command key
	AAX_eModifiers_Option = 4,      // Alt
	AAX_eModifiers_Control = 8,     // Ctrl
	AAX_eModifiers_SecondaryButton = 16,
};

class AAX_IViewContainer
{
public:
	virtual ~AAX_IViewContainer () = default;

	virtual int32_t GetType () = 0;
	virtual void* GetPtr () = 0;
	// The plug-in's view has a new size; the host resizes its window to match.
	virtual AAX_Result SetViewSize (AAX_Point& inSize) = 0;
	// A parameter's control was pressed with these modifiers; the host may handle it (for
	// example by opening its automation menu).
	virtual AAX_Result HandleParameterMouseDown (AAX_CParamID inParamID, uint32_t inModifiers) = 0;
};
