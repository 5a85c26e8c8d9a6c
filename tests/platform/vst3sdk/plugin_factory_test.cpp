// The plug-in factory: class registration, creation through the requested interface, failures
// that must not leak an object or an exception, and the information in both encodings.
#include "platform/vst3sdk/PluginFactory.h"

#include "base/source/fobject.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using namespace Steinberg;

// Count of live Plain objects; TearDown expects 0, so every object created, including one refused
// for its interface, must be destroyed again.
int alive = 0;

// A plug-in object offering IPluginBase only, counting how many exist.
class Plain : public FObject, public IPluginBase
{
public:
	Plain () { ++alive; }
	~Plain () override { --alive; }
	tresult PLUGIN_API initialize (FUnknown*) SMTG_OVERRIDE { return kResultOk; }
	tresult PLUGIN_API terminate () SMTG_OVERRIDE { return kResultOk; }
	OBJ_METHODS (Plain, FObject)
	DEFINE_INTERFACES
		DEF_INTERFACE (IPluginBase)
	END_DEFINE_INTERFACES (FObject)
	REFCOUNT_METHODS (FObject)
};

// Returns the IPluginBase base pointer, so the factory gets the object through an interface Plain
// offers.
FUnknown* createPlain (void*) { return static_cast<IPluginBase*> (new Plain ()); }
// Two failing create functions, one yielding no object and one throwing; both must come back as
// results, not as a crash or an exception.
FUnknown* createNothing (void*) { return nullptr; }
FUnknown* createThrowing (void*) { throw std::runtime_error ("no"); }

// Three distinct class ids, registered in this order, so Plain sits at class index 0.
const TUID kPlainId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const TUID kNothingId = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const TUID kThrowingId = {3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// Class info allowing many instances; between the classes here only the id and the name vary.
PClassInfo2 classInfo (const TUID id, const char* name)
{
	return PClassInfo2 (id, PClassInfo::kManyInstances, "Test Class", name, 1, "Fx", "Maker", "1.0", "VST 3.7.14");
}

class PluginFactoryTest : public ::testing::Test
{
protected:
	void SetUp () override
	{
		// After SetUp the factory holds exactly three classes, at indices 0 to 2.
		factory = new PluginFactory (PFactoryInfo ("Maker", "https://maker.example", "a@maker.example", PFactoryInfo::kUnicode));
		ASSERT_TRUE (factory->registerClass (classInfo (kPlainId, "Plain"), &createPlain));
		ASSERT_TRUE (factory->registerClass (classInfo (kNothingId, "Nothing"), &createNothing));
		ASSERT_TRUE (factory->registerClass (classInfo (kThrowingId, "Throwing"), &createThrowing));
	}
	void TearDown () override
	{
		// Releasing the factory must leave no Plain alive.
		factory->release ();
		EXPECT_EQ (alive, 0);
	}
	PluginFactory* factory = nullptr;
};

TEST_F (PluginFactoryTest, RefusesADuplicateIdOrAMissingCreateFunction)
{
	// A repeated id is refused even with a valid create function, as is a new id with no create
	// function; neither changes the count.
	EXPECT_FALSE (factory->registerClass (classInfo (kPlainId, "Again"), &createPlain));
	const TUID other = {9};
	EXPECT_FALSE (factory->registerClass (classInfo (other, "None"), nullptr));
	EXPECT_EQ (factory->countClasses (), 3);
}

TEST_F (PluginFactoryTest, CreatesThroughTheRequestedInterfaceOnly)
{
	void* object = nullptr;
	ASSERT_EQ (factory->createInstance (kPlainId, IPluginBase::iid, &object), kResultOk);
	EXPECT_EQ (alive, 1);
	static_cast<IPluginBase*> (object)->release ();
	EXPECT_EQ (alive, 0);

	// Preset to a non-null value so the test sees the factory clear it on failure.
	object = reinterpret_cast<void*> (1);
	// Plain lacks IComponent: the object built for the request is destroyed again (alive stays 0)
	// and kNoInterface comes back.
	EXPECT_EQ (factory->createInstance (kPlainId, Vst::IComponent::iid, &object), kNoInterface);
	EXPECT_EQ (object, nullptr);
	EXPECT_EQ (alive, 0);
}

TEST_F (PluginFactoryTest, FailuresComeBackAsResults)
{
	void* object = reinterpret_cast<void*> (1);
	const TUID unknown = {42};
	EXPECT_EQ (factory->createInstance (unknown, IPluginBase::iid, &object), kInvalidArgument);
	EXPECT_EQ (object, nullptr);
	// A create function that yields null or throws gives kOutOfMemory, with no exception leaving
	// the factory and the out pointer cleared.
	EXPECT_EQ (factory->createInstance (kNothingId, IPluginBase::iid, &object), kOutOfMemory);
	EXPECT_EQ (factory->createInstance (kThrowingId, IPluginBase::iid, &object), kOutOfMemory);
	EXPECT_EQ (object, nullptr);
	// A null out pointer or a null class id is refused.
	EXPECT_EQ (factory->createInstance (kPlainId, IPluginBase::iid, nullptr), kInvalidArgument);
	EXPECT_EQ (factory->createInstance (nullptr, IPluginBase::iid, &object), kInvalidArgument);
}

TEST_F (PluginFactoryTest, ClassInformationInBothEncodings)
{
	PClassInfo one {};
	PClassInfo2 two {};
	PClassInfoW wide {};
	ASSERT_EQ (factory->getClassInfo (0, &one), kResultOk);
	ASSERT_EQ (factory->getClassInfo2 (0, &two), kResultOk);
	// The Unicode query gives the name and SDK version as UTF-16 text, while the subcategories
	// stay 8-bit text.
	ASSERT_EQ (factory->getClassInfoUnicode (0, &wide), kResultOk);
	EXPECT_EQ (std::memcmp (one.cid, kPlainId, 16), 0);
	EXPECT_STREQ (one.name, "Plain");
	EXPECT_STREQ (two.vendor, "Maker");
	EXPECT_EQ (std::u16string (wide.name), u"Plain");
	EXPECT_EQ (std::u16string (wide.sdkVersion), u"VST 3.7.14");
	EXPECT_STREQ (wide.subCategories, "Fx");
	// Index 3 is one past the three classes; -1 is below the range.
	EXPECT_EQ (factory->getClassInfo (3, &one), kInvalidArgument);
	EXPECT_EQ (factory->getClassInfoUnicode (-1, &wide), kInvalidArgument);
	PFactoryInfo info;
	ASSERT_EQ (factory->getFactoryInfo (&info), kResultOk);
	EXPECT_STREQ (info.url, "https://maker.example");
	EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);
}

TEST_F (PluginFactoryTest, OwnerSlotIsClearedWhenTheLastReferenceGoes)
{
	// setOwnerSlot hands the factory a pointer that it sets to null once its last reference is
	// released.
	PluginFactory* slot = new PluginFactory (PFactoryInfo ());
	slot->setOwnerSlot (&slot);
	void* asFactory3 = nullptr;
	ASSERT_EQ (slot->queryInterface (IPluginFactory3::iid, &asFactory3), kResultOk);
	// queryInterface added a reference, so this release returns 1 and the slot is still set; the
	// next release drops the last one.
	EXPECT_EQ (static_cast<IPluginFactory3*> (asFactory3)->release (), 1u);
	EXPECT_NE (slot, nullptr);
	slot->release ();
	EXPECT_EQ (slot, nullptr);
}

} // namespace
