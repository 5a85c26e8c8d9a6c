// One of the library's parameters, direct-data or GUI objects alive in this module: each holds
// one, and the module may be unloaded only while the count is zero (ACFCanUnloadNow).
#pragma once

#include <atomic>

class AAX_LiveObject
{
public:
	AAX_LiveObject () { ++sCount; }
	~AAX_LiveObject () { --sCount; }
	AAX_LiveObject (const AAX_LiveObject&) = delete;
	AAX_LiveObject& operator= (const AAX_LiveObject&) = delete;

	static int Count () { return sCount.load (); }

private:
	static inline std::atomic<int> sCount {0};   // constant-initialised: no static initialiser runs
};
