// The interfaces each side answers, as a host asks for them: every interface it implements, none
// it does not, one object identity behind all of them, and references balanced afterwards.
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EffectWrapper.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// An interface to ask the object for by its iid. The name labels failures through SCOPED_TRACE,
// and answered says whether the object must give it out or must refuse it.
struct Interface
{
	const char* name;
	const TUID& iid;
	bool answered;
};

// Reads the reference count without changing it. addRef returns the count after its own increment,
// so one is taken off before the reference is dropped again. For example, if addRef returns 3, the
// function reports 2.
uint32 references (FUnknown* object)
{
	const uint32 count = object->addRef () - 1;
	object->release ();
	return count;
}

// Asks the object for each listed interface. Refused interfaces must give kNoInterface and a null
// pointer. Answered ones must lead back to the same FUnknown root as the object itself. The count
// must end where it began, so every reference taken here is dropped again.
void expectInterfaces (FUnknown* object, std::initializer_list<Interface> interfaces)
{
	void* root = nullptr;
	ASSERT_EQ (object->queryInterface (FUnknown::iid, &root), kResultOk);
	const uint32 before = references (object) - 1;   // without the root reference just taken
	for (const Interface& wanted : interfaces)
	{
		SCOPED_TRACE (wanted.name);
		// Seeded with a non-null value, so the check below can see that a refused query writes
		// nullptr rather than leaving the pointer as it was.
		void* answer = reinterpret_cast<void*> (1);
		const tresult result = object->queryInterface (wanted.iid, &answer);
		if (!wanted.answered)
		{
			EXPECT_EQ (result, kNoInterface);
			EXPECT_EQ (answer, nullptr);
			continue;
		}
		ASSERT_EQ (result, kResultOk);
		ASSERT_NE (answer, nullptr);
		// Every VST3 interface derives from FUnknown, so whichever interface came back can be
		// asked for its root the same way.
		auto* asked = static_cast<FUnknown*> (answer);
		void* itsRoot = nullptr;
		ASSERT_EQ (asked->queryInterface (FUnknown::iid, &itsRoot), kResultOk);
		EXPECT_EQ (itsRoot, root);   // one object, whichever interface it is reached through
		// Both references taken in this pass are dropped, so the final count check sees only what
		// the object itself kept.
		static_cast<FUnknown*> (itsRoot)->release ();
		asked->release ();
	}
	static_cast<FUnknown*> (root)->release ();
	EXPECT_EQ (references (object), before);
}

TEST (WrapperInterfaces, ProcessorIsComponentProcessorAndConnectionPointOnly)
{
	HostApplication host;
	// Created with new and owned through its reference count. The release at the end must return
	// zero, which shows that no interface query left a reference behind.
	auto* processor = new Corvelind::ZEMVST3EffectWrapper ();
	ASSERT_EQ (processor->initialize (&host), kResultOk);
	// The cast picks one base, so the FUnknown pointer handed over is a definite one.
	expectInterfaces (static_cast<IAudioProcessor*> (processor),
	                  {{"IPluginBase", IPluginBase::iid, true},
	                   {"IComponent", IComponent::iid, true},
	                   {"IAudioProcessor", IAudioProcessor::iid, true},
	                   {"IConnectionPoint", IConnectionPoint::iid, true},
	                   {"IEditController", IEditController::iid, false},
	                   {"IUnitInfo", IUnitInfo::iid, false}});
	// Terminated before the last release, undoing the initialize with the host above.
	processor->terminate ();
	EXPECT_EQ (processor->release (), 0u);
}

TEST (WrapperInterfaces, ControllerIsEditControllerWithUnitsAndConnectionPointOnly)
{
	HostApplication host;
	auto* controller = new Corvelind::ZEMVST3ControllerWrapper ();
	ASSERT_EQ (controller->initialize (&host), kResultOk);
	// Same checks from the controller side: it must answer the edit and unit interfaces and refuse
	// the processor ones.
	expectInterfaces (static_cast<IEditController*> (controller),
	                  {{"IPluginBase", IPluginBase::iid, true},
	                   {"IEditController", IEditController::iid, true},
	                   {"IEditController2", IEditController2::iid, true},
	                   {"IUnitInfo", IUnitInfo::iid, true},
	                   {"IConnectionPoint", IConnectionPoint::iid, true},
	                   {"IComponent", IComponent::iid, false},
	                   {"IAudioProcessor", IAudioProcessor::iid, false}});
	controller->terminate ();
	EXPECT_EQ (controller->release (), 0u);
}

} // namespace
