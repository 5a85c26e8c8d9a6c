// GetPluginFactory: the one plug-in factory of the VST3 deliverable, with its two classes, the
// processor component and the edit controller. Built at the first call; every later call hands
// out the same factory with one more reference.
#include "format/vst3/ZEMVST3ControllerWrapper.h"
#include "format/vst3/ZEMVST3EditorHostSetup.h"
#include "format/vst3/ZEMVST3EffectWrapper.h"
#include "format/vst3/ZEMVST3Ids.h"
#include "platform/vst3sdk/ModuleInit.h"
#include "platform/vst3sdk/PluginFactory.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"

#include <new>

using namespace Steinberg;

namespace {
PluginFactory* theFactory = nullptr;

// The editor host learns at load which product editor to make and who ticks the editors.
const ModuleInitializer setUpEditorHost (&Corvelind::setUpZEMVST3EditorHost);

PluginFactory* buildFactory ()
{
	const PFactoryInfo info (Corvelind::kZEMVST3Vendor, Corvelind::kZEMVST3VendorUrl, Corvelind::kZEMVST3VendorEmail,
	                         PFactoryInfo::kUnicode);
	auto* factory = new (std::nothrow) PluginFactory (info);
	if (!factory)
		return nullptr;
	const PClassInfo2 processor (Corvelind::kZEMVST3ProcessorClassId, PClassInfo::kManyInstances, kVstAudioEffectClass,
	                             Corvelind::kZEMVST3ProcessorName, Vst::kDistributable, Corvelind::kZEMVST3SubCategories,
	                             "", Corvelind::kZEMVST3Version, Corvelind::kZEMVST3SdkVersion);
	const PClassInfo2 controller (Corvelind::kZEMVST3ControllerClassId, PClassInfo::kManyInstances,
	                              kVstComponentControllerClass, Corvelind::kZEMVST3ControllerName, 0, "", "",
	                              Corvelind::kZEMVST3Version, Corvelind::kZEMVST3SdkVersion);
	// A factory that lacks one of its classes is of no use to a host.
	if (!factory->registerClass (processor, &Corvelind::ZEMVST3EffectWrapper::createInstance) ||
	    !factory->registerClass (controller, &Corvelind::ZEMVST3ControllerWrapper::createInstance))
	{
		factory->release ();
		return nullptr;
	}
	factory->setOwnerSlot (&theFactory);
	return factory;
}
} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory ()
{
	if (theFactory)
	{
		theFactory->addRef ();
		return theFactory;
	}
	theFactory = buildFactory ();
	return theFactory;
}
