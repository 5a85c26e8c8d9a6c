// The description the AAX bundle gives when it registers, as our host records it, checked
// against the tables of the effect, the component, its fields and properties, and the meters.
#include "tests/format/aax/support/LoadedAAXBundle.h"

#include "platform/aax/AAX.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using aaxhost::RecordedField;
using Kind = RecordedField::Kind;

const aaxhost::RecordedEffect& effect ()
{
	// Throws rather than returning null, so a test whose bundle failed to load errors out instead
	// of dereferencing null.
	const aaxhost::PluginModule* module = aaxtest::loadedBundle ();
	if (!module || !module->effect ())
		throw std::runtime_error ("no effect described");
	return *module->effect ();
}

int32_t property (const aaxhost::RecordedPropertyMap* map, AAX_EProperty id)
{
	// -12345 marks both a missing map and a property that was never set; the meter test relies on
	// it for ballistics.
	int32_t value = -12345;
	if (!map || !map->GetProperty (id, &value))
		return -12345;
	return value;
}

TEST (AAXDescription, CollectionNamesTheMakerAndThreePackageNamesWithTheShortOneTwice)
{
	const aaxhost::PluginModule* module = aaxtest::loadedBundle ();
	ASSERT_NE (module, nullptr);
	const aaxhost::RecordedDescription& d = module->description ();
	EXPECT_EQ (module->registerResult (), AAX_SUCCESS);
	// The exact order of the collection's calls, not just that each one happened.
	const std::vector<std::string> calls = {"NewDescriptor",  "AddEffect",      "SetManufacturerName", "AddPackageName",
	                                        "AddPackageName", "AddPackageName", "SetPackageVersion"};
	EXPECT_EQ (d.calls, calls);
	EXPECT_EQ (d.manufacturer, "Corvelind");
	const std::vector<std::string> packages = {"ZEM vornaScope2 - stereo measurement tool", "ZEM vornaScope2",
	                                           "ZEM vornaScope2"};
	EXPECT_EQ (d.packageNames, packages);
	EXPECT_EQ (d.packageVersion, 0x20001u);
	ASSERT_EQ (d.effects.size (), 1u);
	// A reverse-domain id of the maker's.
	EXPECT_EQ (d.effects[0].first.rfind ("example.corvelind.", 0), 0u) << d.effects[0].first;
	EXPECT_TRUE (d.problems.empty ());
}

TEST (AAXDescription, EffectIsNamedCategorisedAndRegistersItsObjectsThenThePageTableThenTheMeters)
{
	const aaxhost::RecordedEffect& e = effect ();
	EXPECT_EQ (e.names, std::vector<std::string> ({"ZEM vornaScope2"}));
	EXPECT_EQ (e.categories, std::vector<uint32_t> ({512}));
	ASSERT_EQ (e.components.size (), 1u);
	// The calls up to the meters, in order: the GUI object's create function follows the
	// direct-data object's.
	std::vector<std::string> head (e.calls.begin (), e.calls.begin () + 8);
	const std::vector<std::string> expected = {"NewComponentDescriptor", "AddName",         "AddCategory",
	                                           "AddComponent",           "AddProcPtr",      "AddResourceInfo",
	                                           "AddProcPtr",             "AddProcPtr"};
	EXPECT_EQ (head, expected);
	ASSERT_EQ (e.procPtrs.size (), 3u);
	EXPECT_EQ (e.procPtrs[0].first, kAAX_ProcPtrID_Create_EffectParameters);
	EXPECT_EQ (e.procPtrs[1].first, kAAX_ProcPtrID_Create_EffectDirectData);
	// The third create function is the GUI object's and must be set, not just named.
	EXPECT_EQ (e.procPtrs[2].first, kAAX_ProcPtrID_Create_EffectGUI);
	EXPECT_NE (e.procPtrs[2].second, nullptr);
	ASSERT_EQ (e.resources.size (), 1u);
	EXPECT_EQ (e.resources[0].first, AAX_eResourceType_PageTable);
	EXPECT_EQ (e.resources[0].second, "ZEMvornaScope2PageTables.xml");
	EXPECT_TRUE (e.problems.empty ());
}

struct FieldRow
{
	AAX_CFieldIndex index;
	Kind kind;
	int64_t size;       // ports and private data; -1 where the kind has none
};

TEST (AAXDescription, ComponentDescribesTheContextFieldsInOrder)
{
	const aaxhost::RecordedComponent& c = *effect ().component ();
	// A negative size skips the exact check in the loop; the size of field 20 is checked further
	// down to exceed 1000.
	const int64_t processorRoom = -1;   // checked below: room for one processor
	// Rows follow the order in which fields are described: 15 is absent and 19 comes before 18.
	const FieldRow rows[] = {
		{0, Kind::DataInPort, 4},   {1, Kind::DataInPort, 4},    {2, Kind::DataInPort, 4},
		{3, Kind::DataInPort, 4},   {4, Kind::DataInPort, 4},    {5, Kind::DataInPort, 4},
		{6, Kind::DataInPort, 4},   {7, Kind::DataInPort, 4},    {8, Kind::DataInPort, 4},
		{9, Kind::AudioIn, -1},     {10, Kind::AudioOut, -1},    {11, Kind::BufferLength, -1},
		{12, Kind::SampleRate, -1}, {13, Kind::Meters, -1},      {14, Kind::MIDINode, -1},
		{16, Kind::MIDINode, -1},   {17, Kind::PrivateData, 800}, {19, Kind::PrivateData, 4},
		{18, Kind::PrivateData, 4}, {20, Kind::PrivateData, processorRoom}, {21, Kind::PrivateData, 1040},
		{22, Kind::PrivateData, 1040},
	};
	ASSERT_EQ (c.fields.size (), std::size (rows));
	for (size_t i = 0; i < std::size (rows); ++i)
	{
		SCOPED_TRACE (i);
		const RecordedField& f = c.fields[i];
		EXPECT_EQ (f.index, rows[i].index);
		EXPECT_EQ (static_cast<int> (f.kind), static_cast<int> (rows[i].kind));
		// Rows with a negative size are not compared.
		if (rows[i].size >= 0)
		{
			EXPECT_EQ (f.size, rows[i].size);
		}
		if (f.kind == Kind::DataInPort)
		{
			EXPECT_EQ (f.portType, AAX_eDataInPortType_Unbuffered);
		}
		if (f.kind == Kind::PrivateData)
		{
			EXPECT_EQ (f.options, 0u);
		}
	}
	// No field is described at index 15.
	EXPECT_EQ (c.field (15), nullptr);
	EXPECT_GT (c.field (20)->size, 1000);

	const RecordedField& input = *c.field (14);
	EXPECT_EQ (input.nodeType, AAX_eMIDINodeType_LocalInput);
	EXPECT_EQ (input.nodeName, "ZEM vornaScope2");
	// 0xFFFF covers all 16 MIDI channels.
	EXPECT_EQ (input.channelMask, 0xFFFFu);
	const RecordedField& transport = *c.field (16);
	EXPECT_EQ (transport.nodeType, AAX_eMIDINodeType_Transport);
	EXPECT_EQ (transport.nodeName, "Transport");
	EXPECT_EQ (transport.channelMask, 0xFFFFu);
	EXPECT_TRUE (c.problems.empty ());
}

TEST (AAXDescription, ComponentPropertiesAndItsCallbacks)
{
	const aaxhost::RecordedComponent& c = *effect ().component ();
	ASSERT_NE (c.processProperties, nullptr);
	// Pairs of property id and value, in the order they were set on the process property map.
	const std::vector<std::pair<int32_t, int32_t>> expected = {
		{11, static_cast<int32_t> (AAX_FourChar ("ZEMa"))}, {12, static_cast<int32_t> (AAX_FourChar ("w9Vk"))},
		{60, 1}, {51, 0x10002}, {52, 0x10002},
		{13, static_cast<int32_t> (AAX_FourChar ("w9Vn"))}, {14, static_cast<int32_t> (AAX_FourChar ("w9Vb"))}};
	EXPECT_EQ (c.processProperties->properties, expected);
	// Pins how AAX_FourChar packs four characters, so the expected values above cannot agree with
	// a packing that is wrong on both sides.
	EXPECT_EQ (AAX_FourChar ("ZEMa"), 0x5A454D61u);
	// The process callback is registered exactly once.
	EXPECT_EQ (c.processProcCount, 1);
	EXPECT_NE (c.processProc, nullptr);
	// Registered so that removing an instance destroys the processor built in host memory.
	EXPECT_NE (c.instanceInitProc, nullptr);
	EXPECT_EQ (c.backgroundProc, nullptr);
}

std::vector<std::string> expectedMeterIDs ()
{
	// The letter order matters: each meter's id takes the next letter. Two meters plus 26, 6, 26
	// and 6 gives the 66 checked below.
	const std::string letters = "ABCDEFGHIJKLMNOPRSTUWQXYZV";
	std::vector<std::string> ids = {"mtrI", "mtrO"};
	for (char l : letters)
		ids.push_back (std::string ("mtc") + l);
	for (char l : letters.substr (0, 6))
		ids.push_back (std::string ("mrc") + l);
	for (char l : letters)
		ids.push_back (std::string ("mtt") + l);
	for (char l : letters.substr (0, 6))
		ids.push_back (std::string ("mrt") + l);
	return ids;
}

TEST (AAXDescription, SixtySixMetersInTheTapsAndTheDescriptionsAlike)
{
	const aaxhost::RecordedEffect& e = effect ();
	const RecordedField& taps = *e.component ()->field (13);
	const std::vector<std::string> ids = expectedMeterIDs ();
	ASSERT_EQ (ids.size (), 66u);
	ASSERT_EQ (taps.meterIDs.size (), 66u);
	ASSERT_EQ (e.meters.size (), 66u);
	// The taps field, the ids and the meter descriptions must agree index by index.
	for (size_t i = 0; i < ids.size (); ++i)
	{
		SCOPED_TRACE (ids[i]);
		EXPECT_EQ (aaxhost::fourCharText (taps.meterIDs[i]), ids[i]);
		EXPECT_EQ (e.meters[i].id, taps.meterIDs[i]);
		const aaxhost::RecordedPropertyMap* p = e.meters[i].properties;
		EXPECT_EQ (property (p, AAX_eProperty_Meter_Orientation), 0);
		if (i == 0 || i == 1)
		{
			EXPECT_EQ (e.meters[i].name, i == 0 ? "Input" : "Output");
			EXPECT_EQ (property (p, AAX_eProperty_Meter_Type), i == 0 ? 0 : 1);
			EXPECT_EQ (property (p, AAX_eProperty_Meter_Ballistics), -12345);   // not set
		}
		else
		{
			EXPECT_EQ (e.meters[i].name, "Custom");
			EXPECT_EQ (property (p, AAX_eProperty_Meter_Type), 5);
			EXPECT_EQ (property (p, AAX_eProperty_Meter_Ballistics), 1);
		}
	}
	// Each 26-letter family ends with P R S T U W Q X Y Z V.
	EXPECT_EQ (aaxhost::fourCharText (taps.meterIDs[2 + 25]), "mtcV");
	// Index 21 of the letters is Q and index 25 is V, the last in the family.
	EXPECT_EQ (aaxhost::fourCharText (taps.meterIDs[2 + 21]), "mtcQ");
}

} // namespace
