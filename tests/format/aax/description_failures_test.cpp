// The description when the host's descriptors fail: what is still described, what is left out,
// and the result the registration reports.
#include "format/aax/ZEM_Wrappers/ZEM_AAX_Describe.h"
#include "tools/aaxhost/RecordedDescription.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Descriptors that fail where a test says: no component descriptor, no property map from the
// n-th one on, or a refused AddEffect.
struct Failures
{
	// Each flag makes one descriptor call fail; the rest keep the recording behaviour of the base
	// classes.
	bool noEffectDescriptor = false;
	bool noComponentDescriptor = false;
	int effectMapsBeforeFailing = -1;   // -1: never fails
	bool noComponentMap = false;
	AAX_Result addEffectResult = AAX_SUCCESS;
};

class FailingComponent : public aaxhost::RecordedComponent
{
public:
	// Holds a reference, so the Failures object must outlive the descriptors; each test declares
	// it before the collection.
	explicit FailingComponent (const Failures& f) : failures (f) {}
	AAX_IPropertyMap* NewPropertyMap () override
	{
		// A null map stands for a host that cannot make one.
		return failures.noComponentMap ? nullptr : RecordedComponent::NewPropertyMap ();
	}

private:
	const Failures& failures;
};

class FailingEffect : public aaxhost::RecordedEffect
{
public:
	explicit FailingEffect (const Failures& f) : failures (f) {}
	AAX_IComponentDescriptor* NewComponentDescriptor () override
	{
		if (failures.noComponentDescriptor)
			return nullptr;
		// madeComponents owns the descriptor, so the raw pointer handed out stays valid as long as
		// this effect does.
		madeComponents.push_back (std::make_unique<FailingComponent> (failures));
		return madeComponents.back ().get ();
	}
	AAX_IPropertyMap* NewPropertyMap () override
	{
		// maps holds only the maps the base already made, so with 2 the first two calls succeed
		// and the third and every later one get null; 0 fails at once.
		if (failures.effectMapsBeforeFailing >= 0 && static_cast<int> (maps.size ()) >= failures.effectMapsBeforeFailing)
			return nullptr;
		return RecordedEffect::NewPropertyMap ();
	}

private:
	const Failures& failures;
};

class FailingCollection : public aaxhost::RecordedDescription
{
public:
	explicit FailingCollection (const Failures& f) : failures (f) {}
	AAX_IEffectDescriptor* NewDescriptor () override
	{
		if (failures.noEffectDescriptor)
			return nullptr;
		madeEffects.push_back (std::make_unique<FailingEffect> (failures));
		return madeEffects.back ().get ();
	}
	AAX_Result AddEffect (const char* id, AAX_IEffectDescriptor* effect) override
	{
		// Recorded before the result is chosen, so a refused call still shows in calls.
		calls.push_back ("AddEffect");
		// A failing result replaces the base call, so the refused effect is never recorded and
		// effects stays empty.
		return failures.addEffectResult != AAX_SUCCESS ? failures.addEffectResult : RecordedDescription::AddEffect (id, effect);
	}

private:
	const Failures& failures;
};

void expectNamesAndVersion (const aaxhost::RecordedDescription& d)
{
	// The maker's name, the three package names and the version are set even when describing the
	// effect fails.
	EXPECT_EQ (d.manufacturer, "Corvelind");
	EXPECT_EQ (d.packageNames.size (), 3u);
	EXPECT_EQ (d.packageVersion, 0x20001u);
}

TEST (AAXDescriptionFailures, NoEffectDescriptorStillNamesThePackage)
{
	Failures f;
	f.noEffectDescriptor = true;
	FailingCollection collection (f);
	EXPECT_EQ (GetEffectDescriptions (&collection), AAX_ERROR_NULL_OBJECT);
	EXPECT_TRUE (collection.effects.empty ());
	expectNamesAndVersion (collection);
}

TEST (AAXDescriptionFailures, NoComponentDescriptorDescribesNothingAndAddsNoEffect)
{
	Failures f;
	f.noComponentDescriptor = true;
	FailingCollection collection (f);
	EXPECT_EQ (GetEffectDescriptions (&collection), AAX_ERROR_NULL_OBJECT);
	EXPECT_TRUE (collection.effects.empty ());
	// The effect descriptor was made, but without a component descriptor nothing was named on it
	// and no callback was added.
	ASSERT_EQ (collection.madeEffects.size (), 1u);
	EXPECT_TRUE (collection.madeEffects[0]->names.empty ());
	EXPECT_TRUE (collection.madeEffects[0]->procPtrs.empty ());
	expectNamesAndVersion (collection);
}

TEST (AAXDescriptionFailures, AMissingMeterMapStopsTheMetersAfterTheObjectsAndPageTable)
{
	// Each count of maps lets exactly that many meters through; 65 is one short of the 66 meters.
	for (int failingAt : {0, 1, 2, 10, 65})
	{
		SCOPED_TRACE (failingAt);
		Failures f;
		f.effectMapsBeforeFailing = failingAt;
		FailingCollection collection (f);
		EXPECT_EQ (GetEffectDescriptions (&collection), AAX_ERROR_NULL_OBJECT);
		EXPECT_TRUE (collection.effects.empty ());
		const aaxhost::RecordedEffect& e = *collection.madeEffects[0];
		EXPECT_EQ (e.meters.size (), static_cast<size_t> (failingAt));
		// The objects' create functions and the page table are added before the meters, so they
		// survive a failure among the meters.
		EXPECT_NE (e.procPtr (kAAX_ProcPtrID_Create_EffectParameters), nullptr);
		EXPECT_NE (e.procPtr (kAAX_ProcPtrID_Create_EffectDirectData), nullptr);
		EXPECT_EQ (e.resources.size (), 1u);
		expectNamesAndVersion (collection);
	}
}

TEST (AAXDescriptionFailures, WithoutAComponentPropertyMapNoProcessCallbackIsAdded)
{
	Failures f;
	f.noComponentMap = true;
	FailingCollection collection (f);
	// A missing component map does not fail the registration; only the process callback is left
	// out.
	EXPECT_EQ (GetEffectDescriptions (&collection), AAX_SUCCESS);
	ASSERT_EQ (collection.effects.size (), 1u);
	const aaxhost::RecordedComponent& c = *collection.effect ()->component ();
	EXPECT_EQ (c.processProc, nullptr);
	EXPECT_EQ (c.fields.size (), 22u);   // the fields are described all the same
}

TEST (AAXDescriptionFailures, ARefusedEffectIsTheRegistrationsResult)
{
	Failures f;
	f.addEffectResult = AAX_ERROR_ACF_ERROR;
	FailingCollection collection (f);
	// The refused AddEffect's result is passed back unchanged, while the names and the version are
	// still set.
	EXPECT_EQ (GetEffectDescriptions (&collection), AAX_ERROR_ACF_ERROR);
	expectNamesAndVersion (collection);
}

} // namespace
