// Reference counting for the host's own interface objects. They live as members of the host and
// are handed to the plug-in as borrowed pointers; the count only guards against a plug-in that
// releases more than it took, so nothing is ever deleted through it.
#pragma once

#include "pluginterfaces/base/funknown.h"

#include <atomic>

#define VST3HOST_REFCOUNT                                                                 \
public:                                                                                   \
	Steinberg::uint32 PLUGIN_API addRef () SMTG_OVERRIDE { return ++hostRefCount; }       \
	Steinberg::uint32 PLUGIN_API release () SMTG_OVERRIDE { return --hostRefCount; }      \
	Steinberg::uint32 referenceCount () const { return hostRefCount; }                    \
                                                                                          \
private:                                                                                  \
	std::atomic<Steinberg::uint32> hostRefCount {1};
