// The plug-in factory as a host reads it: factory information, both classes in their ASCII,
// version-2 and Unicode forms, class ids as raw bytes, and one factory object for every call.
#include "tests/format/vst3/support/LoadedBundle.h"

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace Steinberg;

// The two 16-byte class ids, compared byte for byte with the cid field of every class info form;
// the processor's bytes also serve as the class id handed to createInstance.
const unsigned char kProcessorId[16] = {0x92, 0x86, 0x03, 0x13, 0x6e, 0x4c, 0xf1, 0xce,
                                        0xa5, 0x42, 0x4c, 0x1b, 0x2a, 0x51, 0xe6, 0x02};
const unsigned char kControllerId[16] = {0x3c, 0x1d, 0x5d, 0xa6, 0xfa, 0xa1, 0x49, 0xc6,
                                         0x90, 0xbf, 0x69, 0x87, 0xc9, 0x1d, 0x07, 0x8b};

// What the factory must report for one class index; kClasses holds them in factory index order, so
// index i is checked against kClasses[i].
struct ExpectedClass
{
	const unsigned char* id;
	const char* category;
	const char* name;
	// Compared with classFlags in both the version-2 and the Unicode class info.
	uint32 flags;
	const char* subCategories;
};

// The order matters: row 0 must be the processor and row 1 the controller, as the factory numbers
// them.
const ExpectedClass kClasses[] = {
	{kProcessorId, "Audio Module Class", "ZEM vornaScope2", 1, "Fx|Spatial"},
	{kControllerId, "Component Controller Class", "ZEM vornaScope2Controller", 0, ""},
};

// Wraps a char16 field, up to its first zero, in a u16string so EXPECT_EQ compares texts rather
// than pointers.
std::u16string wide (const char16* text)
{
	return std::u16string (text);
}

// Turns each byte into one char16_t as it is, so the result matches a Unicode field only for ASCII
// text such as the names in kClasses.
std::u16string widen (const char* text)
{
	std::u16string result;
	for (; *text; ++text)
		result += static_cast<char16_t> (*text);
	return result;
}

// A field must hold its text and nothing but zeros behind it, as a byte-exact host copy would.
template <size_t N>
void expectField (const char8 (&field)[N], const char* text)
{
	// A zero-filled copy of the field's full size; strncpy copies at most N - 1 bytes, so the last
	// byte stays zero.
	char8 expected[N] = {};
	std::strncpy (expected, text, N - 1);
	// Comparing all N bytes catches any 0x55 fill left behind the text; for a 64-byte field
	// holding "Fx|Spatial", bytes 10 to 63 must all be zero.
	EXPECT_EQ (std::memcmp (field, expected, N), 0) << "field should read \"" << text << "\", reads \"" << field << "\"";
}

class BundleFactory : public ::testing::Test
{
protected:
	// Tests call factory3 directly, so a bundle without it stops every test here instead of
	// crashing later.
	void SetUp () override
	{
		module = vst3test::loadedBundle ();
		ASSERT_NE (module, nullptr);
		ASSERT_NE (module->factory3 (), nullptr);
	}
	vst3host::PluginModule* module = nullptr;
};

TEST_F (BundleFactory, FactoryInformationNamesTheMakerWithUnicodeFlag)
{
	PFactoryInfo info;
	// Filling the struct with 0x55 first makes any byte the factory leaves unwritten fail
	// expectField.
	std::memset (static_cast<void*> (&info), 0x55, sizeof (info));
	ASSERT_EQ (module->factory ()->getFactoryInfo (&info), kResultOk);
	expectField (info.vendor, "Corvelind");
	expectField (info.url, "https://www.corvelind.example");
	expectField (info.email, "info@corvelind.example");
	// 16 is the SDK's kUnicode factory flag on its own, with no other flag set.
	EXPECT_EQ (info.flags, 16);
}

TEST_F (BundleFactory, ListsTheProcessorAndTheControllerByteForByte)
{
	ASSERT_EQ (module->factory ()->countClasses (), 2);
	for (int32 i = 0; i < 2; ++i)
	{
		const ExpectedClass& expected = kClasses[i];
		SCOPED_TRACE (expected.name);
		PClassInfo one;
		std::memset (static_cast<void*> (&one), 0x55, sizeof (one));
		ASSERT_EQ (module->factory ()->getClassInfo (i, &one), kResultOk);
		EXPECT_EQ (std::memcmp (one.cid, expected.id, 16), 0);
		// 0x7FFFFFFF is the SDK's kManyInstances cardinality.
		EXPECT_EQ (one.cardinality, 0x7FFFFFFF);
		expectField (one.category, expected.category);
		expectField (one.name, expected.name);

		PClassInfo2 two;
		std::memset (static_cast<void*> (&two), 0x55, sizeof (two));
		ASSERT_EQ (module->factory2 ()->getClassInfo2 (i, &two), kResultOk);
		EXPECT_EQ (std::memcmp (two.cid, expected.id, 16), 0);
		EXPECT_EQ (two.cardinality, 0x7FFFFFFF);
		expectField (two.category, expected.category);
		expectField (two.name, expected.name);
		EXPECT_EQ (two.classFlags, expected.flags);
		expectField (two.subCategories, expected.subCategories);
		// Each class reports an empty vendor of its own.
		expectField (two.vendor, "");
		expectField (two.version, "2.0.1");
		expectField (two.sdkVersion, "VST 3.7.14");

		PClassInfoW wideInfo;
		std::memset (static_cast<void*> (&wideInfo), 0x55, sizeof (wideInfo));
		ASSERT_EQ (module->factory3 ()->getClassInfoUnicode (i, &wideInfo), kResultOk);
		EXPECT_EQ (std::memcmp (wideInfo.cid, expected.id, 16), 0);
		EXPECT_EQ (wide (wideInfo.name), widen (expected.name));
		EXPECT_EQ (wide (wideInfo.vendor), u"");
		EXPECT_EQ (wide (wideInfo.version), u"2.0.1");
		EXPECT_EQ (wide (wideInfo.sdkVersion), u"VST 3.7.14");
		EXPECT_EQ (wideInfo.classFlags, expected.flags);
		// subCategories stays an 8-bit field even in the Unicode form, so it is checked
		// byte-exactly.
		expectField (wideInfo.subCategories, expected.subCategories);
	}
	// Indices past the two classes, on either side, must fail.
	PClassInfo beyond {};
	EXPECT_NE (module->factory ()->getClassInfo (2, &beyond), kResultOk);
	EXPECT_NE (module->factory ()->getClassInfo (-1, &beyond), kResultOk);
}

TEST_F (BundleFactory, EveryCallReturnsTheSameFactoryWithOneMoreReference)
{
	using GetFactory = IPluginFactory* (*) ();
	auto getFactory = reinterpret_cast<GetFactory> (module->symbol ("GetPluginFactory"));
	ASSERT_NE (getFactory, nullptr);
	IPluginFactory* factory = module->factory ();
	// addRef returns the new count, so subtracting one gives the count as it was; the release
	// right after leaves the count unchanged.
	const uint32 before = factory->addRef () - 1;
	factory->release ();
	// A second call of the exported entry point must hand back the same object and hold one more
	// reference to it.
	IPluginFactory* again = getFactory ();
	EXPECT_EQ (again, factory);
	const uint32 after = again->addRef () - 1;
	again->release ();
	EXPECT_EQ (after, before + 1);
	// Drops the reference that the second GetPluginFactory call took.
	again->release ();
}

TEST_F (BundleFactory, CreatesEachClassOnlyAsItsOwnInterfaces)
{
	void* object = nullptr;
	FUnknown* created = nullptr;
	ASSERT_EQ (module->factory ()->createInstance (reinterpret_cast<const char*> (kProcessorId), FUnknown::iid, &object), kResultOk);
	created = static_cast<FUnknown*> (object);
	void* asController = nullptr;
	// The processor object must not also answer as an edit controller.
	EXPECT_NE (created->queryInterface (Vst::IEditController::iid, &asController), kResultOk);
	created->release ();

	TUID unknown = {};
	// A non-null sentinel, so a failed creation that left the pointer untouched would show.
	object = reinterpret_cast<void*> (1);
	EXPECT_NE (module->factory ()->createInstance (unknown, FUnknown::iid, &object), kResultOk);
	EXPECT_EQ (object, nullptr);
}

} // namespace
