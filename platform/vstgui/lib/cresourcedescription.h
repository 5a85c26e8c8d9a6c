// Names a bitmap's image, by number or by name. The kit itself loads no resources: a bitmap
// made from a description gets its pixels from whoever subclasses it.
#pragma once

#include "vstgui/lib/vstguibase.h"

namespace VSTGUI {

struct CResourceDescription
{
	enum Type : uint32_t
	{
		kIntegerType,
		kStringType,
		kUnknownType
	};

	CResourceDescription () { u.name = nullptr; }
	CResourceDescription (int32_t id) : type (kIntegerType) { u.id = id; }
	CResourceDescription (UTF8StringPtr name) : type (kStringType) { u.name = name; }

	Type type {kUnknownType};
	union
	{
		int32_t id;
		UTF8StringPtr name;
	} u;
};

} // namespace VSTGUI
