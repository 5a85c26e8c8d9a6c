// The host side of an AAX plug-in's description: a collection, effect, component and property
// maps that record every call the plug-in makes while it describes itself, in order, and print
// what they recorded.
#pragma once

#include "platform/aax/AAX_ICollection.h"
#include "platform/aax/AAX_IComponentDescriptor.h"
#include "platform/aax/AAX_IEffectDescriptor.h"
#include "platform/aax/AAX_IPropertyMap.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace aaxhost {

// A property map that keeps every AddProperty call as an id and value pair in a vector instead of
// a lookup table.
class RecordedPropertyMap : public AAX_IPropertyMap
{
public:
	AAX_CBoolean AddProperty (AAX_EProperty inProperty, int32_t inValue) override;
	AAX_CBoolean GetProperty (AAX_EProperty inProperty, int32_t* outValue) const override;

	std::vector<std::pair<int32_t, int32_t>> properties;   // in the order added
};

// One component field as the plug-in described it; only the members for its kind are set, and the
// rest keep their defaults.
struct RecordedField
{
	enum class Kind { DataInPort, AudioIn, AudioOut, BufferLength, SampleRate, Meters, MIDINode, PrivateData };
	RecordedField (Kind kind, AAX_CFieldIndex index) : kind (kind), index (index) {}

	Kind kind;
	AAX_CFieldIndex index;
	int64_t size = 0;                 // packet or private data bytes
	int32_t portType = 0;             // data-in ports
	int32_t nodeType = 0;             // MIDI nodes
	std::string nodeName;
	uint32_t channelMask = 0;
	uint32_t options = 0;             // private data
	// Meter fields only: the four-char ids in the order given, whose position is the meter's
	// number.
	std::vector<AAX_CTypeID> meterIDs;
};

// A component descriptor that stores fields, property maps and the native callbacks, and records
// each refused call in problems alongside the error it returns.
class RecordedComponent : public AAX_IComponentDescriptor
{
public:
	AAX_Result AddAudioIn (AAX_CFieldIndex inFieldIndex) override;
	AAX_Result AddAudioOut (AAX_CFieldIndex inFieldIndex) override;
	AAX_Result AddAudioBufferLength (AAX_CFieldIndex inFieldIndex) override;
	AAX_Result AddSampleRate (AAX_CFieldIndex inFieldIndex) override;
	AAX_Result AddMeters (AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs, uint32_t inMeterCount) override;
	AAX_Result AddDataInPort (AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize, AAX_EDataInPortType inPortType) override;
	AAX_Result AddMIDINode (AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType, const char* inNodeName,
	                        uint32_t inChannelMask) override;
	AAX_Result AddPrivateData (AAX_CFieldIndex inFieldIndex, int32_t inDataSize, uint32_t inOptions) override;
	AAX_IPropertyMap* NewPropertyMap () override;
	AAX_Result AddProcessProc_Native (AAX_CProcessProc inProcessProc, AAX_IPropertyMap* inProperties,
	                                  AAX_CInstanceInitProc inInstanceInitProc, AAX_CBackgroundProc inBackgroundProc,
	                                  int32_t* outProcID) override;

	// The field with this index, or null when none was described.
	const RecordedField* field (AAX_CFieldIndex index) const;

	std::vector<RecordedField> fields;   // in the order described
	// Maps this component made; AddProcessProc_Native accepts only these.
	std::vector<std::unique_ptr<RecordedPropertyMap>> maps;
	AAX_CProcessProc processProc = nullptr;
	AAX_CInstanceInitProc instanceInitProc = nullptr;
	AAX_CBackgroundProc backgroundProc = nullptr;
	// Points into maps, so it stays valid while this component lives; null until a process
	// callback is added.
	const RecordedPropertyMap* processProperties = nullptr;
	// How many times AddProcessProc_Native succeeded, which is also the last proc id handed out.
	int processProcCount = 0;
	std::vector<std::string> problems;   // calls a strict host refuses
};

// A meter description; properties is null when none was given and otherwise points into the
// effect's maps.
struct RecordedMeter
{
	AAX_CTypeID id;
	std::string name;
	const RecordedPropertyMap* properties;
};

// An effect descriptor that owns every component and map it makes and lists only the components
// handed back through AddComponent.
class RecordedEffect : public AAX_IEffectDescriptor
{
public:
	AAX_IComponentDescriptor* NewComponentDescriptor () override;
	AAX_Result AddComponent (AAX_IComponentDescriptor* inComponentDescriptor) override;
	AAX_Result AddName (const char* inPlugInName) override;
	AAX_Result AddCategory (uint32_t inCategory) override;
	AAX_Result AddProcPtr (void* inProcPtr, AAX_CProcPtrID inProcID) override;
	AAX_IPropertyMap* NewPropertyMap () override;
	AAX_Result AddResourceInfo (AAX_EResourceType inResourceType, const char* inInfo) override;
	AAX_Result AddMeterDescription (AAX_CTypeID inMeterID, const char* inMeterName, AAX_IPropertyMap* inProperties) override;

	// The first component added (null before).
	const RecordedComponent* component () const { return components.empty () ? nullptr : components.front (); }
	// The first create function registered under id, or null.
	void* procPtr (AAX_CProcPtrID id) const;
	// The meter's position within the first component's meter list, or -1.
	int meterIndex (AAX_CTypeID id) const;

	// Owning storage for NewComponentDescriptor; components holds non-owning pointers into it, so
	// a component made but never added stays alive yet unlisted.
	std::vector<std::unique_ptr<RecordedComponent>> madeComponents;
	std::vector<const RecordedComponent*> components;
	// Maps this effect made; only these are accepted for meter descriptions.
	std::vector<std::unique_ptr<RecordedPropertyMap>> maps;
	std::vector<std::string> names;
	std::vector<uint32_t> categories;
	std::vector<std::pair<AAX_CProcPtrID, void*>> procPtrs;   // in the order added
	std::vector<std::pair<int32_t, std::string>> resources;
	std::vector<RecordedMeter> meters;
	std::vector<std::string> calls;   // the name of every call, in order
	std::vector<std::string> problems;
};

// A collection that owns the effect descriptors it makes and lists those registered under an id
// through AddEffect.
class RecordedDescription : public AAX_ICollection
{
public:
	AAX_IEffectDescriptor* NewDescriptor () override;
	AAX_Result AddEffect (const char* inEffectID, AAX_IEffectDescriptor* inEffectDescriptor) override;
	AAX_Result SetManufacturerName (const char* inPackageName) override;
	AAX_Result AddPackageName (const char* inPackageName) override;
	AAX_Result SetPackageVersion (uint32_t inVersion) override;

	// The first effect added (null when none was).
	const RecordedEffect* effect () const { return effects.empty () ? nullptr : effects.front ().second; }
	// Writes what was recorded, one item per line, to out.
	void print (std::FILE* out) const;

	std::vector<std::unique_ptr<RecordedEffect>> madeEffects;
	// Effect id and descriptor pairs in the order added; the descriptors point into madeEffects.
	std::vector<std::pair<std::string, const RecordedEffect*>> effects;
	// Keeps its previous text when SetManufacturerName receives a null or overlong name.
	std::string manufacturer;
	std::vector<std::string> packageNames;
	uint32_t packageVersion = 0;
	std::vector<std::string> calls;   // the name of every call, in order
	std::vector<std::string> problems;
};

// 'ZEMa' for 0x5A454D61; unprintable bytes as '?'.
std::string fourCharText (uint32_t code);

} // namespace aaxhost
