// The host side of an AAX plug-in's description.
#include "tools/aaxhost/RecordedDescription.h"

#include <algorithm>
#include <cstring>

namespace aaxhost {

namespace {
constexpr size_t kMaxNameLength = 255;   // longer texts from the plug-in are refused

// A text from the plug-in, read no further than a strict host would.
bool boundedText (const char* text, std::string& out)
{
	if (!text)
		return false;
	// strnlen stops after kMaxNameLength + 1 bytes, so an unterminated buffer is never read past
	// 256 bytes; a length of 256 means no terminator within the first 255, and the text is
	// refused. An empty text passes here.
	const size_t length = strnlen (text, kMaxNameLength + 1);
	if (length > kMaxNameLength)
		return false;
	out.assign (text, length);
	return true;
}

// The label print shows for each field kind; the trailing return covers values outside the enum.
const char* fieldKindName (RecordedField::Kind kind)
{
	switch (kind)
	{
		case RecordedField::Kind::DataInPort: return "data-in port";
		case RecordedField::Kind::AudioIn: return "audio in";
		case RecordedField::Kind::AudioOut: return "audio out";
		case RecordedField::Kind::BufferLength: return "buffer length";
		case RecordedField::Kind::SampleRate: return "sample rate";
		case RecordedField::Kind::Meters: return "meters";
		case RecordedField::Kind::MIDINode: return "MIDI node";
		case RecordedField::Kind::PrivateData: return "private data";
	}
	return "?";
}

// The readable names print shows for known properties; any other id is printed as plain "property"
// next to its number.
const char* propertyName (int32_t id)
{
	switch (id)
	{
		case AAX_eProperty_ManufacturerID: return "manufacturer ID";
		case AAX_eProperty_ProductID: return "product ID";
		case AAX_eProperty_PlugInID_Native: return "native plug-in ID";
		case AAX_eProperty_PlugInID_AudioSuite: return "AudioSuite plug-in ID";
		case AAX_eProperty_InputStemFormat: return "input stem format";
		case AAX_eProperty_OutputStemFormat: return "output stem format";
		case AAX_eProperty_CanBypass: return "can bypass";
		case AAX_eProperty_Meter_Type: return "meter type";
		case AAX_eProperty_Meter_Orientation: return "meter orientation";
		case AAX_eProperty_Meter_Ballistics: return "meter ballistics";
		default: return "property";
	}
}

// These four property ids hold four-char codes, which printProperties shows as text instead of as
// a number.
bool isFourCharProperty (int32_t id)
{
	return id == AAX_eProperty_ManufacturerID || id == AAX_eProperty_ProductID || id == AAX_eProperty_PlugInID_Native ||
	       id == AAX_eProperty_PlugInID_AudioSuite;
}

// Names the create functions print lists; any other id shows as '?'.
const char* procPtrName (AAX_CProcPtrID id)
{
	switch (id)
	{
		case kAAX_ProcPtrID_Create_EffectParameters: return "parameters object";
		case kAAX_ProcPtrID_Create_EffectGUI: return "GUI object";
		case kAAX_ProcPtrID_Create_EffectDirectData: return "direct-data object";
		default: return "?";
	}
}

// Checks by pointer identity that map was made by this same descriptor, so a map made by a
// different component or effect is refused.
template <typename Map>
bool owns (const std::vector<std::unique_ptr<Map>>& maps, const AAX_IPropertyMap* map)
{
	return std::any_of (maps.begin (), maps.end (), [map] (const auto& own) { return own.get () == map; });
}

// Prints each property in the order added; a null map, as for a meter described without one,
// prints nothing. Four-char properties print as their code text, all others as decimal and hex.
void printProperties (std::FILE* out, const RecordedPropertyMap* map, const char* indent)
{
	if (!map)
		return;
	for (const auto& [id, value] : map->properties)
	{
		if (isFourCharProperty (id))
			std::fprintf (out, "%s%d %s = '%s'\n", indent, id, propertyName (id),
			              fourCharText (static_cast<uint32_t> (value)).c_str ());
		else
			std::fprintf (out, "%s%d %s = %d (0x%x)\n", indent, id, propertyName (id), value, static_cast<unsigned> (value));
	}
}
} // namespace

// Reads the code from its most significant byte down, so 0x41424344 gives ABCD; any byte outside
// 32..126 becomes '?'.
std::string fourCharText (uint32_t code)
{
	std::string text;
	for (int shift = 24; shift >= 0; shift -= 8)
	{
		const char c = static_cast<char> ((code >> shift) & 0xFF);
		text += c >= 32 && c < 127 ? c : '?';
	}
	return text;
}

// Every property is accepted and appended, duplicates included, so the list keeps the plug-in's
// exact calls.
AAX_CBoolean RecordedPropertyMap::AddProperty (AAX_EProperty inProperty, int32_t inValue)
{
	properties.emplace_back (static_cast<int32_t> (inProperty), inValue);
	return 1;
}

// Returns the first value added for the id; a null outValue still reports that the property
// exists.
AAX_CBoolean RecordedPropertyMap::GetProperty (AAX_EProperty inProperty, int32_t* outValue) const
{
	for (const auto& [id, value] : properties)
		if (id == static_cast<int32_t> (inProperty))
		{
			if (outValue)
				*outValue = value;
			return 1;
		}
	return 0;
}

// Linear search by field index; addField keeps indexes unique, so at most one field matches.
const RecordedField* RecordedComponent::field (AAX_CFieldIndex index) const
{
	for (const RecordedField& f : fields)
		if (f.index == index)
			return &f;
	return nullptr;
}

namespace {
// Refuses an index outside 0..255 or one already described, records a problem and keeps the field
// out; both refusals return AAX_ERROR_PORT_ID_OUT_OF_RANGE.
AAX_Result addField (RecordedComponent& component, RecordedField field)
{
	if (field.index < 0 || field.index > 255)
	{
		component.problems.push_back ("field index out of range: " + std::to_string (field.index));
		return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
	}
	if (component.field (field.index))
	{
		component.problems.push_back ("field " + std::to_string (field.index) + " described twice");
		return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
	}
	component.fields.push_back (std::move (field));
	return AAX_SUCCESS;
}
} // namespace

AAX_Result RecordedComponent::AddAudioIn (AAX_CFieldIndex inFieldIndex)
{
	return addField (*this, {RecordedField::Kind::AudioIn, inFieldIndex});
}

AAX_Result RecordedComponent::AddAudioOut (AAX_CFieldIndex inFieldIndex)
{
	return addField (*this, {RecordedField::Kind::AudioOut, inFieldIndex});
}

AAX_Result RecordedComponent::AddAudioBufferLength (AAX_CFieldIndex inFieldIndex)
{
	return addField (*this, {RecordedField::Kind::BufferLength, inFieldIndex});
}

AAX_Result RecordedComponent::AddSampleRate (AAX_CFieldIndex inFieldIndex)
{
	return addField (*this, {RecordedField::Kind::SampleRate, inFieldIndex});
}

AAX_Result RecordedComponent::AddMeters (AAX_CFieldIndex inFieldIndex, const AAX_CTypeID* inMeterIDs, uint32_t inMeterCount)
{
	// Between 1 and 1024 meter ids are accepted; they are copied into the field, so the plug-in's
	// array need not outlive the call.
	if (!inMeterIDs || inMeterCount == 0 || inMeterCount > 1024)
	{
		problems.push_back ("meters without ids");
		return AAX_ERROR_NULL_OBJECT;
	}
	RecordedField field {RecordedField::Kind::Meters, inFieldIndex};
	field.meterIDs.assign (inMeterIDs, inMeterIDs + inMeterCount);
	return addField (*this, std::move (field));
}

AAX_Result RecordedComponent::AddDataInPort (AAX_CFieldIndex inFieldIndex, uint32_t inPacketSize,
                                             AAX_EDataInPortType inPortType)
{
	RecordedField field {RecordedField::Kind::DataInPort, inFieldIndex};
	field.size = inPacketSize;
	field.portType = inPortType;
	return addField (*this, std::move (field));
}

AAX_Result RecordedComponent::AddMIDINode (AAX_CFieldIndex inFieldIndex, AAX_EMIDINodeType inNodeType,
                                           const char* inNodeName, uint32_t inChannelMask)
{
	RecordedField field {RecordedField::Kind::MIDINode, inFieldIndex};
	field.nodeType = inNodeType;
	// A missing or overlong name is recorded as a problem, but the field is still added, with an
	// empty node name.
	if (!boundedText (inNodeName, field.nodeName))
		problems.push_back ("MIDI node without a name of at most 255 characters");
	field.channelMask = inChannelMask;
	return addField (*this, std::move (field));
}

AAX_Result RecordedComponent::AddPrivateData (AAX_CFieldIndex inFieldIndex, int32_t inDataSize, uint32_t inOptions)
{
	// Private data must be from 1 byte to 16 MiB (1 << 24 = 16777216 bytes).
	if (inDataSize <= 0 || inDataSize > (1 << 24))
	{
		problems.push_back ("private data of " + std::to_string (inDataSize) + " bytes");
		return AAX_ERROR_PORT_ID_OUT_OF_RANGE;
	}
	RecordedField field {RecordedField::Kind::PrivateData, inFieldIndex};
	field.size = inDataSize;
	field.options = inOptions;
	return addField (*this, std::move (field));
}

AAX_IPropertyMap* RecordedComponent::NewPropertyMap ()
{
	// Maps are held through unique_ptr, so the returned pointer stays valid as more maps are made,
	// for as long as this component lives.
	maps.push_back (std::make_unique<RecordedPropertyMap> ());
	return maps.back ().get ();
}

AAX_Result RecordedComponent::AddProcessProc_Native (AAX_CProcessProc inProcessProc, AAX_IPropertyMap* inProperties,
                                                     AAX_CInstanceInitProc inInstanceInitProc,
                                                     AAX_CBackgroundProc inBackgroundProc, int32_t* outProcID)
{
	// The property map must be one this component made, not one of the effect's.
	if (!inProcessProc || !inProperties || !owns (maps, inProperties))
	{
		problems.push_back ("process callback without a callback or a property map of this component");
		return AAX_ERROR_NULL_OBJECT;
	}
	// A later call replaces the callbacks and properties while the count still grows, so the first
	// call gets proc id 1 and the second 2.
	processProc = inProcessProc;
	instanceInitProc = inInstanceInitProc;
	backgroundProc = inBackgroundProc;
	processProperties = static_cast<const RecordedPropertyMap*> (inProperties);
	++processProcCount;
	if (outProcID)
		*outProcID = processProcCount;
	return AAX_SUCCESS;
}

AAX_IComponentDescriptor* RecordedEffect::NewComponentDescriptor ()
{
	// Each call is logged in calls before any check, so refused calls appear there too.
	calls.push_back ("NewComponentDescriptor");
	// Owned here; the component becomes part of the effect only once AddComponent lists it.
	madeComponents.push_back (std::make_unique<RecordedComponent> ());
	return madeComponents.back ().get ();
}

AAX_Result RecordedEffect::AddComponent (AAX_IComponentDescriptor* inComponentDescriptor)
{
	calls.push_back ("AddComponent");
	// Only a component this effect made is accepted; the same one added twice is listed twice.
	for (const auto& own : madeComponents)
		if (own.get () == inComponentDescriptor)
		{
			components.push_back (own.get ());
			return AAX_SUCCESS;
		}
	problems.push_back ("a component this effect did not make");
	return AAX_ERROR_NULL_COMPONENT;
}

AAX_Result RecordedEffect::AddName (const char* inPlugInName)
{
	calls.push_back ("AddName");
	std::string name;
	// An empty name is accepted; only a null or over-255-character one is refused.
	if (!boundedText (inPlugInName, name))
	{
		problems.push_back ("effect name missing or longer than 255 characters");
		return AAX_ERROR_NULL_OBJECT;
	}
	names.push_back (name);
	return AAX_SUCCESS;
}

AAX_Result RecordedEffect::AddCategory (uint32_t inCategory)
{
	calls.push_back ("AddCategory");
	categories.push_back (inCategory);
	return AAX_SUCCESS;
}

AAX_Result RecordedEffect::AddProcPtr (void* inProcPtr, AAX_CProcPtrID inProcID)
{
	calls.push_back ("AddProcPtr");
	if (!inProcPtr)
	{
		problems.push_back ("null create function for proc-pointer id " + std::to_string (inProcID));
		return AAX_ERROR_NULL_OBJECT;
	}
	// Several pointers under one id are all kept; procPtr returns the first.
	procPtrs.emplace_back (inProcID, inProcPtr);
	return AAX_SUCCESS;
}

AAX_IPropertyMap* RecordedEffect::NewPropertyMap ()
{
	calls.push_back ("NewPropertyMap");
	// Effect maps are kept apart from each component's maps, and only these are accepted by
	// AddMeterDescription.
	maps.push_back (std::make_unique<RecordedPropertyMap> ());
	return maps.back ().get ();
}

AAX_Result RecordedEffect::AddResourceInfo (AAX_EResourceType inResourceType, const char* inInfo)
{
	calls.push_back ("AddResourceInfo");
	std::string info;
	if (!boundedText (inInfo, info))
	{
		problems.push_back ("resource without a name of at most 255 characters");
		return AAX_ERROR_NULL_OBJECT;
	}
	resources.emplace_back (inResourceType, info);
	return AAX_SUCCESS;
}

AAX_Result RecordedEffect::AddMeterDescription (AAX_CTypeID inMeterID, const char* inMeterName,
                                                AAX_IPropertyMap* inProperties)
{
	calls.push_back ("AddMeterDescription");
	RecordedMeter meter {inMeterID, "", nullptr};
	// Properties are optional, but when given they must be a map made by this effect, not by one
	// of its components.
	if (!boundedText (inMeterName, meter.name) || (inProperties && !owns (maps, inProperties)))
	{
		problems.push_back ("meter '" + fourCharText (inMeterID) + "' without a name or with a foreign property map");
		return AAX_ERROR_NULL_OBJECT;
	}
	meter.properties = static_cast<const RecordedPropertyMap*> (inProperties);
	meters.push_back (std::move (meter));
	return AAX_SUCCESS;
}

void* RecordedEffect::procPtr (AAX_CProcPtrID id) const
{
	for (const auto& [procID, pointer] : procPtrs)
		if (procID == id)
			return pointer;
	return nullptr;
}

// The position of id within the first component's meter list, or -1 when there is no component or
// no field lists it; with several meter fields the first one holding the id wins.
int RecordedEffect::meterIndex (AAX_CTypeID id) const
{
	const RecordedComponent* c = component ();
	if (!c)
		return -1;
	for (const RecordedField& f : c->fields)
		if (f.kind == RecordedField::Kind::Meters)
			for (size_t i = 0; i < f.meterIDs.size (); ++i)
				if (f.meterIDs[i] == id)
					return static_cast<int> (i);
	return -1;
}

AAX_IEffectDescriptor* RecordedDescription::NewDescriptor ()
{
	calls.push_back ("NewDescriptor");
	madeEffects.push_back (std::make_unique<RecordedEffect> ());
	return madeEffects.back ().get ();
}

AAX_Result RecordedDescription::AddEffect (const char* inEffectID, AAX_IEffectDescriptor* inEffectDescriptor)
{
	calls.push_back ("AddEffect");
	std::string id;
	// Unlike the other texts, the effect id must also be non-empty.
	if (!boundedText (inEffectID, id) || id.empty ())
	{
		problems.push_back ("effect without an id of at most 255 characters");
		return AAX_ERROR_NULL_OBJECT;
	}
	// Only a descriptor this collection made through NewDescriptor is listed.
	for (const auto& own : madeEffects)
		if (own.get () == inEffectDescriptor)
		{
			effects.emplace_back (id, own.get ());
			return AAX_SUCCESS;
		}
	problems.push_back ("an effect descriptor this collection did not make");
	return AAX_ERROR_NULL_OBJECT;
}

AAX_Result RecordedDescription::SetManufacturerName (const char* inPackageName)
{
	calls.push_back ("SetManufacturerName");
	// A bad manufacturer name is recorded as a problem, yet the call still succeeds and
	// manufacturer keeps its previous text.
	if (!boundedText (inPackageName, manufacturer))
		problems.push_back ("manufacturer name missing or too long");
	return AAX_SUCCESS;
}

AAX_Result RecordedDescription::AddPackageName (const char* inPackageName)
{
	calls.push_back ("AddPackageName");
	std::string name;
	if (!boundedText (inPackageName, name))
	{
		problems.push_back ("package name missing or too long");
		return AAX_ERROR_NULL_OBJECT;
	}
	packageNames.push_back (name);
	return AAX_SUCCESS;
}

AAX_Result RecordedDescription::SetPackageVersion (uint32_t inVersion)
{
	calls.push_back ("SetPackageVersion");
	packageVersion = inVersion;
	return AAX_SUCCESS;
}

// Prints the collection header, then for each listed effect its names, categories, create
// functions, resources, components with their fields, meters and problems, and ends with the
// collection's own problems; effects made but never added are not printed.
void RecordedDescription::print (std::FILE* out) const
{
	std::fprintf (out, "manufacturer \"%s\"\n", manufacturer.c_str ());
	for (const std::string& name : packageNames)
		std::fprintf (out, "package name \"%s\"\n", name.c_str ());
	std::fprintf (out, "package version 0x%x\n", packageVersion);
	for (const auto& [id, effect] : effects)
	{
		std::fprintf (out, "effect \"%s\"\n", id.c_str ());
		for (const std::string& name : effect->names)
			std::fprintf (out, "  name \"%s\"\n", name.c_str ());
		for (uint32_t category : effect->categories)
			std::fprintf (out, "  category %u\n", category);
		for (const auto& [procID, pointer] : effect->procPtrs)
			std::fprintf (out, "  create function %d (%s)\n", procID, procPtrName (procID));
		for (const auto& [type, name] : effect->resources)
			std::fprintf (out, "  resource %d \"%s\"\n", type, name.c_str ());
		for (const RecordedComponent* component : effect->components)
		{
			std::fprintf (out, "  native component: process callback %s, instance initialisation %s, background %s\n",
			              component->processProc ? "yes" : "no", component->instanceInitProc ? "yes" : "no",
			              component->backgroundProc ? "yes" : "no");
			printProperties (out, component->processProperties, "    property ");
			for (const RecordedField& f : component->fields)
			{
				std::fprintf (out, "    field %2d %s", f.index, fieldKindName (f.kind));
				// Only data-in ports, private data, MIDI nodes and meters have details to add;
				// other kinds print index and kind alone.
				if (f.kind == RecordedField::Kind::DataInPort)
					std::fprintf (out, ", %lld bytes, port type %d", static_cast<long long> (f.size), f.portType);
				else if (f.kind == RecordedField::Kind::PrivateData)
					std::fprintf (out, ", %lld bytes, options %u", static_cast<long long> (f.size), f.options);
				else if (f.kind == RecordedField::Kind::MIDINode)
					std::fprintf (out, ", node type %d \"%s\", channel mask 0x%x", f.nodeType, f.nodeName.c_str (),
					              f.channelMask);
				else if (f.kind == RecordedField::Kind::Meters)
					std::fprintf (out, ", %zu meters", f.meterIDs.size ());
				std::fprintf (out, "\n");
			}
		}
		for (const RecordedMeter& meter : effect->meters)
		{
			std::fprintf (out, "  meter '%s' \"%s\"\n", fourCharText (meter.id).c_str (), meter.name.c_str ());
			printProperties (out, meter.properties, "    property ");
		}
		for (const std::string& problem : effect->problems)
			std::fprintf (out, "  problem: %s\n", problem.c_str ());
		for (const RecordedComponent* component : effect->components)
			for (const std::string& problem : component->problems)
				std::fprintf (out, "  problem: %s\n", problem.c_str ());
	}
	for (const std::string& problem : problems)
		std::fprintf (out, "problem: %s\n", problem.c_str ());
}

} // namespace aaxhost
