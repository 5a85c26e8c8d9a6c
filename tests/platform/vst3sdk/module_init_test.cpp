// The module's init and exit lists: the first enter runs the initialisers in registration order,
// the exit balancing the last enter runs the terminators in reverse, and an unbalanced exit is
// refused.
#include "platform/vst3sdk/ModuleInit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string& calls ()
{
	static std::string log;
	return log;
}

void startA () { calls () += "+A"; }
void startB () { calls () += "+B"; }
void stopA () { calls () += "-A"; }
void stopB () { calls () += "-B"; }

Steinberg::ModuleInitializer registerStartA (&startA);
Steinberg::ModuleTerminator registerStopA (&stopA);
Steinberg::ModuleInitializer registerStartB (&startB);
Steinberg::ModuleTerminator registerStopB (&stopB);
Steinberg::ModuleInitializer ignoredNull (nullptr);

// A subsystem whose start or stop can fail with an exception, registered after A and B.
bool startThrows = false;
bool stopThrows = false;
void startFailing ()
{
	if (startThrows)
		throw 1;
}
void stopFailing ()
{
	if (stopThrows)
		throw 2;
}
Steinberg::ModuleInitializer registerStartFailing (&startFailing);
Steinberg::ModuleTerminator registerStopFailing (&stopFailing);

TEST (ModuleInit, ListsRunOncePerOutermostEnterAndExit)
{
	calls ().clear ();
	EXPECT_FALSE (Steinberg::exitModule ());
	int handle = 0;
	EXPECT_TRUE (Steinberg::enterModule (&handle));
	EXPECT_TRUE (Steinberg::enterModule (nullptr));
	EXPECT_EQ (calls (), "+A+B");
	EXPECT_EQ (Steinberg::getModuleHandle (), &handle);
	EXPECT_EQ (Steinberg::getModuleEntryCount (), 2);
	EXPECT_FALSE (Steinberg::getModuleFolder ().empty ());
	EXPECT_TRUE (Steinberg::exitModule ());
	EXPECT_EQ (calls (), "+A+B");
	EXPECT_TRUE (Steinberg::exitModule ());
	EXPECT_EQ (calls (), "+A+B-B-A");
	EXPECT_EQ (Steinberg::getModuleHandle (), nullptr);
	EXPECT_FALSE (Steinberg::exitModule ());

	// A host that loads the module again starts it again.
	EXPECT_TRUE (Steinberg::enterModule (nullptr));
	EXPECT_TRUE (Steinberg::exitModule ());
	EXPECT_EQ (calls (), "+A+B-B-A+A+B-B-A");
}

TEST (ModuleInit, ExceptionsStayInsideTheModule)
{
	calls ().clear ();
	startThrows = true;
	bool entered = true;
	EXPECT_NO_THROW (entered = Steinberg::enterModule (nullptr));
	startThrows = false;
	EXPECT_FALSE (entered);
	EXPECT_EQ (Steinberg::getModuleEntryCount (), 0);   // not entered: the host unloads without an exit
	EXPECT_FALSE (Steinberg::exitModule ());

	EXPECT_TRUE (Steinberg::enterModule (nullptr));
	stopThrows = true;
	bool exited = true;
	EXPECT_NO_THROW (exited = Steinberg::exitModule ());
	stopThrows = false;
	EXPECT_FALSE (exited);
	EXPECT_EQ (calls (), "+A+B+A+B-B-A");   // the failing stop ran first; the others still ran
	EXPECT_EQ (Steinberg::getModuleEntryCount (), 0);
}

} // namespace
