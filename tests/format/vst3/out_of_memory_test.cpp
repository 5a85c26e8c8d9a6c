// No exception reaches a host when memory runs out: this executable replaces the global operator
// new with one that fails after a set number of allocations, and makes every allocation of a
// host call fail in turn. A call that ran out reports it and leaves its object usable.
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "platform/vst3sdk/PluginFactory.h"
#include "core/PresetLibraryData.h"
#include "tests/support/ReplacedAllocator.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace {
using ReplacedAllocator::allocationsBeforeFailure;
using ReplacedAllocator::allocationsCounted;
using ReplacedAllocator::counting;
using ReplacedAllocator::ranOut;
int32_t presetStatesBefore = 0;
} // namespace

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Corvelind::ZEMVST3ControllerWrapper;
using Corvelind::ZEMVST3EffectWrapper;

// Runs call with allocation n failing, for n = 0, 1, … until the call needs no more than it was
// given (or n reaches limit); afterRunningOut sees the result of every call that ran out. True
// when no exception escaped any call.
template <class Call, class Check>
bool failEachAllocationInTurn (Call call, Check afterRunningOut, long limit = 100000)
{
	for (long n = 0; n < limit; ++n)
	{
		ranOut = false;
		tresult result = kResultOk;
		bool escaped = false;
		allocationsBeforeFailure = n;
		try
		{
			result = call ();
		}
		catch (...)
		{
			escaped = true;
		}
		allocationsBeforeFailure = -1;
		if (escaped)
		{
			ADD_FAILURE () << "an exception escaped when allocation " << n << " failed";
			return false;
		}
		if (!ranOut)
			return true;
		afterRunningOut (result, n);
	}
	if (limit == 100000)
	{
		ADD_FAILURE () << "the call never completed";
		return false;
	}
	return true;
}

TEST (OutOfMemory, ControllerInitializeFailsWholeAndCanBeRetried)
{
	HostApplication host;
	// A first instance builds the process-wide preset library, so the instances below only
	// build their own objects.
	auto* first = new ZEMVST3ControllerWrapper ();
	ASSERT_EQ (first->initialize (&host), kResultOk);

	// Every allocation of an initialize fails in turn, the preset state's own included: a
	// failed one must leave no preset state counted as living.
	auto* controller = new ZEMVST3ControllerWrapper ();
	ASSERT_EQ (controller->initialize (&host), kResultOk);   // containers keep their first storage
	controller->terminate ();
	presetStatesBefore = presetStateCount;
	allocationsCounted = 0;
	counting = true;
	ASSERT_EQ (controller->initialize (&host), kResultOk);
	counting = false;
	const long ownAllocations = allocationsCounted.load ();
	ASSERT_GT (ownAllocations, 10);   // the parameters, the product controller, the preset state
	controller->terminate ();

	const bool clean = failEachAllocationInTurn ([&] () -> tresult { return controller->initialize (&host); },
	                                             [&] (tresult result, long n) {
		                                             EXPECT_EQ (result, kOutOfMemory) << n;
		                                             EXPECT_EQ (controller->getParameterCount (), 0) << n;
		                                             EXPECT_EQ (controller->getPresetState (), nullptr) << n;
		                                             EXPECT_EQ (controller->getProductController (), nullptr) << n;
		                                             EXPECT_EQ (presetStateCount, presetStatesBefore) << n;
	                                             },
	                                             ownAllocations);
	EXPECT_TRUE (clean);
	ASSERT_EQ (controller->initialize (&host), kResultOk);
	EXPECT_EQ (controller->getParameterCount (), 21);
	EXPECT_NE (controller->getPresetState (), nullptr);
	controller->terminate ();
	controller->release ();
	first->terminate ();
	first->release ();
}

TEST (OutOfMemory, ProcessorInitializeFailsWholeAndCanBeRetried)
{
	HostApplication host;
	auto* processor = new ZEMVST3EffectWrapper ();
	const bool clean = failEachAllocationInTurn ([&] () -> tresult { return processor->initialize (&host); },
	                                             [&] (tresult result, long n) {
		                                             EXPECT_NE (result, kResultOk) << n;
		                                             EXPECT_EQ (processor->getBusCount (kAudio, kInput), 0) << n;
		                                             EXPECT_EQ (processor->getBusCount (kAudio, kOutput), 0) << n;
	                                             });
	EXPECT_TRUE (clean);
	EXPECT_EQ (processor->getBusCount (kAudio, kInput), 1);
	EXPECT_EQ (processor->getBusCount (kAudio, kOutput), 1);
	processor->terminate ();
	processor->release ();
}

TEST (OutOfMemory, ControllerStateLoadReportsItInsteadOfThrowing)
{
	HostApplication host;
	auto* controller = new ZEMVST3ControllerWrapper ();
	ASSERT_EQ (controller->initialize (&host), kResultOk);
	MemoryStream saved;
	ASSERT_EQ (controller->getState (&saved), kResultOk);
	int64 size = 0;
	saved.seek (0, IBStream::kIBSeekEnd, &size);
	std::vector<char> bytes (static_cast<size_t> (size));
	saved.seek (0, IBStream::kIBSeekSet, nullptr);
	saved.read (bytes.data (), static_cast<int32> (size), nullptr);

	EXPECT_TRUE (failEachAllocationInTurn (
		[&] () -> tresult {
			MemoryStream* in = new (std::nothrow) MemoryStream (bytes.data (), static_cast<TSize> (bytes.size ()));
			if (!in)
				return kOutOfMemory;
			const tresult result = controller->setState (in);
			in->release ();
			return result;
		},
		[] (tresult result, long n) { EXPECT_EQ (result, kOutOfMemory) << n; }));

	controller->terminate ();
	controller->release ();
}

TEST (OutOfMemory, FactoryDoesNotOfferAClassItHadNoMemoryFor)
{
	PluginFactory factory {PFactoryInfo ()};
	const TUID id = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
	const PClassInfo2 info (id, PClassInfo::kManyInstances, "Test Class", "Test", 0, "", "", "1", "VST 3.7.14");
	allocationsBeforeFailure = 0;
	bool registered = true;
	bool escaped = false;
	try
	{
		registered = factory.registerClass (info, [] (void*) -> FUnknown* { return nullptr; });
	}
	catch (...)
	{
		escaped = true;
	}
	allocationsBeforeFailure = -1;
	EXPECT_FALSE (escaped);
	EXPECT_FALSE (registered);
	EXPECT_EQ (factory.countClasses (), 0);
}

} // namespace
