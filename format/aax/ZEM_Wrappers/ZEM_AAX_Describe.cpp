// The AAX description. Every tested call that fails is reported through the library's assertion
// hook and the description goes on.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Describe.h"

#include "core/ParameterIds.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmBlocks.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_AlgorithmProcessProc.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_DirectData.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_GUIRegistration.h"
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Ids.h"
#include "format/aax/ZEM_Wrappers/ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper.h"
#include "platform/aax/AAX_Assert.h"
#include "platform/aax/AAX_ICollection.h"
#include "platform/aax/AAX_IComponentDescriptor.h"
#include "platform/aax/AAX_IEffectDescriptor.h"
#include "platform/aax/AAX_IPropertyMap.h"

namespace {
// The description takes create functions as untyped pointers. Each overload accepts only a create
// function of its own return type, so passing a function with another signature fails to compile
// instead of being cast without notice.
void* procPointer (AAX_IEffectParameters* (*create) ())
{
	return reinterpret_cast<void*> (create);
}

void* procPointer (AAX_IEffectDirectData* (*create) ())
{
	return reinterpret_cast<void*> (create);
}
} // namespace

// Fills the native component in this order: data-in ports, audio, buffer-length, sample-rate,
// meter and MIDI fields, private blocks, then a property map that the process procedure is
// registered with. A failed call is asserted and the description goes on. Only a null property map
// ends it early, and then no process procedure is registered.
void DescribeComponent (AAX_IComponentDescriptor* inDescriptor)
{
	AAX_IComponentDescriptor& component = *inDescriptor;
	AAX_Result err = component.AddDataInPort (kFieldBypass, sizeof (int32_t), AAX_eDataInPortType_Unbuffered);
	AAX_ASSERT (err == AAX_SUCCESS);
	// One unbuffered float port per preset parameter, at consecutive field ids: parameter i gets
	// field kFieldFirstParameterPort + i.
	for (int i = 0; i < kPresetParameterCount; ++i)
		component.AddDataInPort (kFieldFirstParameterPort + i, sizeof (float), AAX_eDataInPortType_Unbuffered);

	err = component.AddAudioIn (kFieldAudioIn);
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddAudioOut (kFieldAudioOut);
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddAudioBufferLength (kFieldBufferLength);
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddSampleRate (kFieldSampleRate);
	AAX_ASSERT (err == AAX_SUCCESS);
	// The meter field takes the whole id table, input and output first. Meter index i in the
	// algorithm context therefore matches kZEMAAXMeters.ids[i] and the meter descriptions made in
	// DescribeEffect.
	err = component.AddMeters (kFieldMeters, kZEMAAXMeters.ids, kZEMAAXMeterCount);
	AAX_ASSERT (err == AAX_SUCCESS);
	// The MIDI input node is named with the plug-in's short name and the transport node with its
	// own name; both get the same mask.
	err = component.AddMIDINode (kFieldMIDIInput, AAX_eMIDINodeType_LocalInput, kZEMAAXShortName, 0xFFFF);
	AAX_ASSERT (err == 0);
	err = component.AddMIDINode (kFieldTransport, AAX_eMIDINodeType_Transport, kZEMAAXTransportNodeName, 0xFFFF);
	AAX_ASSERT (err == 0);

	// The private blocks in the order 17, 19, 18, 20, 21, 22; block 22 is declared and never used.
	err = component.AddPrivateData (kFieldParameterBlock, sizeof (AlgorithmParameterBlock));
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddPrivateData (kFieldLastSampleRate, sizeof (float));
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddPrivateData (kFieldLatency, sizeof (int32_t));
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddPrivateData (kFieldProcessor, sizeof (ProcessorBlock));
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddPrivateData (kFieldMessages, sizeof (AlgorithmMessageBlock));
	AAX_ASSERT (err == AAX_SUCCESS);
	err = component.AddPrivateData (kFieldSpareMessages, sizeof (AlgorithmMessageBlock));
	AAX_ASSERT (err == AAX_SUCCESS);

	// Without the map the process procedure cannot be registered, so the function returns before
	// it.
	AAX_IPropertyMap* properties = component.NewPropertyMap ();
	AAX_ASSERT (properties);
	if (!properties)
		return;
	properties->AddProperty (AAX_eProperty_ManufacturerID, static_cast<int32_t> (kZEMAAXManufacturerID));
	properties->AddProperty (AAX_eProperty_ProductID, static_cast<int32_t> (kZEMAAXProductID));
	properties->AddProperty (AAX_eProperty_CanBypass, 1);
	// Both stem formats are stereo, so the component is described only for stereo in and stereo
	// out.
	properties->AddProperty (AAX_eProperty_InputStemFormat, AAX_eStemFormat_Stereo);
	properties->AddProperty (AAX_eProperty_OutputStemFormat, AAX_eStemFormat_Stereo);
	properties->AddProperty (AAX_eProperty_PlugInID_Native, static_cast<int32_t> (kZEMAAXPlugInIDNative));
	properties->AddProperty (AAX_eProperty_PlugInID_AudioSuite, static_cast<int32_t> (kZEMAAXPlugInIDAudioSuite));
	// The instance-initialisation callback destroys the processor built in the host's memory
	// when the host removes the instance.
	err = component.AddProcessProc_Native (&AlgorithmProcessProc, properties, &AlgorithmInstanceInitProc);
	AAX_ASSERT (err == AAX_SUCCESS);
}

// Gives the effect its name and category, then the filled component. Next come the create
// functions of the parameters, direct-data and GUI objects, the page table, and one description
// per meter. A descriptor or property map that cannot be made returns AAX_ERROR_NULL_OBJECT, and
// what was already added stays on the effect.
AAX_Result DescribeEffect (AAX_IEffectDescriptor* inDescriptor)
{
	AAX_IEffectDescriptor& effect = *inDescriptor;
	AAX_IComponentDescriptor* component = effect.NewComponentDescriptor ();
	if (!component)
		return AAX_ERROR_NULL_OBJECT;
	effect.AddName (kZEMAAXShortName);
	effect.AddCategory (AAX_ePlugInCategory_SoundField);
	// The component is filled completely before AddComponent hands it to the effect.
	DescribeComponent (component);
	AAX_Result err = effect.AddComponent (component);
	AAX_ASSERT (err == AAX_SUCCESS);

	err = effect.AddProcPtr (procPointer (&ZEM_w9Vk_0x020001_AAX_Parameters_Wrapper::Create),
	                         kAAX_ProcPtrID_Create_EffectParameters);
	AAX_ASSERT (err == AAX_SUCCESS);
	effect.AddResourceInfo (AAX_eResourceType_PageTable, kZEMAAXPageTableName);
	err = effect.AddProcPtr (procPointer (&ZEM_AAX_DirectData::Create), kAAX_ProcPtrID_Create_EffectDirectData);
	AAX_ASSERT (err == AAX_SUCCESS);
	// The GUI create function already comes as void*, so it needs no procPointer overload.
	err = effect.AddProcPtr (ZEM_AAX_GUICreateFunction (), kAAX_ProcPtrID_Create_EffectGUI);
	AAX_ASSERT (err == AAX_SUCCESS);

	// Meter descriptions follow the id table's order. Index 0 is the input meter and index 1 the
	// output meter. Every index from kZEMAAXFirstCustomMeter on is a custom meter named "Custom"
	// with no-decay ballistics: with 66 meters, indices 2 to 65.
	for (int i = 0; i < kZEMAAXMeterCount; ++i)
	{
		AAX_IPropertyMap* properties = effect.NewPropertyMap ();
		// Returning here leaves the meters before i described and the rest without a description.
		if (!properties)
			return AAX_ERROR_NULL_OBJECT;
		const char* name = "Custom";
		if (i == 0)
		{
			name = "Input";
			properties->AddProperty (AAX_eProperty_Meter_Type, AAX_eMeterType_Input);
			properties->AddProperty (AAX_eProperty_Meter_Orientation, AAX_eMeterOrientation_Default);
		}
		else if (i == 1)
		{
			name = "Output";
			properties->AddProperty (AAX_eProperty_Meter_Type, AAX_eMeterType_Output);
			properties->AddProperty (AAX_eProperty_Meter_Orientation, AAX_eMeterOrientation_Default);
		}
		else
		{
			properties->AddProperty (AAX_eProperty_Meter_Type, AAX_eMeterType_Other);
			properties->AddProperty (AAX_eProperty_Meter_Orientation, AAX_eMeterOrientation_Default);
			properties->AddProperty (AAX_eProperty_Meter_Ballistics, AAX_eMeterBallisticType_NoDecay);
		}
		effect.AddMeterDescription (kZEMAAXMeters.ids[i], name, properties);
	}
	return AAX_SUCCESS;
}

// Collects the one effect for the host. It is added under kZEMAAXEffectID only when DescribeEffect
// succeeded. The returned result comes from the description, the add, or the failed descriptor.
// The manufacturer, package names and version are set in every case.
AAX_Result GetEffectDescriptions (AAX_ICollection* outCollection)
{
	AAX_Result result = AAX_SUCCESS;
	if (AAX_IEffectDescriptor* effect = outCollection->NewDescriptor ())
	{
		result = DescribeEffect (effect);
		if (result == AAX_SUCCESS)
		{
			result = outCollection->AddEffect (kZEMAAXEffectID, effect);
			AAX_ASSERT (result == AAX_SUCCESS);
		}
	}
	else
		result = AAX_ERROR_NULL_OBJECT;
	outCollection->SetManufacturerName (kZEMAAXManufacturerName);
	outCollection->AddPackageName (kZEMAAXPackageLongName);
	outCollection->AddPackageName (kZEMAAXShortName);
	outCollection->AddPackageName (kZEMAAXShortName);
	outCollection->SetPackageVersion (kZEMAAXPackageVersion);
	return result;
}
