// The chunks of the AAX bundle as a host saves and restores them: 'elck' and 'All ', byte-exact
// round trips between instances, the 'All ' layout (the product's state chunk and its trailer),
// allocations that are never overrun, and short, cut or garbage chunks that change nothing.
#include "tests/format/aax/support/LoadedAAXBundle.h"
#include "tests/format/support/ChunksOfOtherSizes.h"

#include "platform/aax/AAX_IEffectParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The two chunk ids every test below saves and loads through; the first test pins them as the only
// two the bundle reports, at indexes 0 and 1.
constexpr AAX_CTypeID kAll = AAX_FourChar ("All ");
constexpr AAX_CTypeID kControls = AAX_FourChar ("elck");

TEST (AAXChunks, TwoChunksByIndexAndUnknownOnesRefused)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	AAX_IEffectParameters& p = *instance->parameters ();
	int32_t count = 0;
	ASSERT_EQ (p.GetNumberOfChunks (&count), AAX_SUCCESS);
	EXPECT_EQ (count, 2);
	// Starts non-zero so that the check after the out-of-range lookup proves the failing call
	// clears the id rather than leaving it untouched.
	AAX_CTypeID id = 1;
	EXPECT_EQ (p.GetChunkIDFromIndex (0, &id), AAX_SUCCESS);
	EXPECT_EQ (id, kControls);
	EXPECT_EQ (p.GetChunkIDFromIndex (1, &id), AAX_SUCCESS);
	EXPECT_EQ (id, 0x416C6C20u);
	EXPECT_EQ (p.GetChunkIDFromIndex (2, &id), AAX_ERROR_INVALID_CHUNK_INDEX);
	EXPECT_EQ (id, 0u);
	// Starts at 7 for the same reason: an unknown id must zero the size as well as return
	// AAX_ERROR_INVALID_CHUNK_ID.
	uint32_t size = 7;
	EXPECT_EQ (p.GetChunkSize (AAX_FourChar ("abcd"), &size), AAX_ERROR_INVALID_CHUNK_ID);
	EXPECT_EQ (size, 0u);
	std::vector<char> data;
	// The instance's save path must refuse the unknown id with the same error that GetChunkSize
	// gives.
	EXPECT_EQ (instance->saveChunk (AAX_FourChar ("abcd"), data), AAX_ERROR_INVALID_CHUNK_ID);
}

TEST (AAXChunks, StateChunkIsTheProductChunkFollowedByTheTrailer)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	uint32_t size = 0;
	ASSERT_EQ (instance->parameters ()->GetChunkSize (kAll, &size), AAX_SUCCESS);
	std::vector<char> data;
	ASSERT_EQ (instance->saveChunk (kAll, data), AAX_SUCCESS);
	// The size GetChunkSize reports must equal the bytes actually written, or a host that
	// allocates by that size would cut or pad the chunk.
	ASSERT_EQ (data.size (), size);
	// Longer than the 8-byte prefix plus the 8-byte trailer plus a body, so the two checks below
	// read disjoint bytes at the two ends.
	ASSERT_GT (data.size (), 8u + 8u + 512u);
	// The product's prefix: 00 00 00 02 and the magic; then 00 00 30 00 twice at the end.
	EXPECT_EQ (std::vector<char> (data.begin (), data.begin () + 8), std::vector<char> ({0, 0, 0, 2, 'k', 'V', '9', 'w'}));
	// The trailer is the last 8 bytes, the same bytes that withTrailer appends further down.
	EXPECT_EQ (std::vector<char> (data.end () - 8, data.end ()), std::vector<char> ({0, 0, 0x30, 0, 0, 0, 0x30, 0}));
}

TEST (AAXChunks, BothChunksRoundTripByteExactBetweenInstances)
{
	auto first = aaxtest::newInstance ();
	auto second = aaxtest::newInstance ();
	ASSERT_TRUE (first && second);
	// Three edits, the master bypass among them, so both chunks differ from a fresh instance's
	// (checked inside the loop).
	ASSERT_EQ (first->automation ().surfaceSet ("2: Zoom", 0.8), AAX_SUCCESS);
	ASSERT_EQ (first->automation ().surfaceSet ("7: Expand View", 1.0), AAX_SUCCESS);
	ASSERT_EQ (first->automation ().surfaceSet ("MasterBypassID", 1.0), AAX_SUCCESS);
	// Each chunk goes through save, load and save again on its own; 'elck' is loaded into the
	// second instance before 'All '.
	for (AAX_CTypeID id : {kControls, kAll})
	{
		SCOPED_TRACE (aaxhost::fourCharText (id));
		std::vector<char> saved, fresh, restored;
		ASSERT_EQ (first->saveChunk (id, saved), AAX_SUCCESS);
		ASSERT_EQ (second->saveChunk (id, fresh), AAX_SUCCESS);
		EXPECT_NE (saved, fresh);   // the edits show in the chunk
		ASSERT_EQ (second->loadChunk (id, saved), AAX_SUCCESS);
		ASSERT_EQ (second->saveChunk (id, restored), AAX_SUCCESS);
		// Byte equality after load then save shows loading is exact, not merely close in value.
		EXPECT_EQ (restored, saved);
	}
	double zoom = 0;
	ASSERT_EQ (second->parameters ()->GetParameterNormalizedValue ("2: Zoom", &zoom), AAX_SUCCESS);
	// The zoom set on the first instance arrived in the second through the loaded chunks; it is
	// compared at float precision.
	EXPECT_FLOAT_EQ (static_cast<float> (zoom), 0.8f);
}

TEST (AAXChunks, GetChunkRefusesAnAllocationTooSmallAndWritesNothingBeyondIt)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	for (AAX_CTypeID id : {kControls, kAll})
	{
		uint32_t size = 0;
		ASSERT_EQ (instance->parameters ()->GetChunkSize (id, &size), AAX_SUCCESS);
		// Capacities step around the boundary: with a chunk of 1841 bytes, 1840 is refused and
		// 1841 and 1905 succeed; 0 and 8 are refused outright.
		const struct { uint32_t capacity; bool fits; } cases[] = {
			{0, false}, {8, false}, {size / 2, false}, {size - 1, false}, {size, true}, {size + 64, true}};
		for (const auto& c : cases)
		{
			SCOPED_TRACE (aaxhost::fourCharText (id) + " into " + std::to_string (c.capacity));
			std::vector<char> data;
			// Starts true, so the check fails unless saveChunkInto clears it to report that
			// nothing was written past the capacity, even when the call is refused.
			bool overrun = true;
			const AAX_Result result = instance->saveChunkInto (id, c.capacity, data, overrun);
			EXPECT_FALSE (overrun);
			if (c.fits)
			{
				EXPECT_EQ (result, AAX_SUCCESS);
				// Spare room does not lengthen the chunk; data holds exactly the reported size.
				EXPECT_EQ (data.size (), size);
			}
			else
				EXPECT_EQ (result, AAX_ERROR_INCORRECT_CHUNK_SIZE);
		}
	}
}

TEST (AAXChunks, ShortAndImageCutStateChunksChangeNothing)
{
	auto instance = aaxtest::newInstance ();
	ASSERT_TRUE (instance);
	// An edit that makes the saved state differ from a fresh one, so a load that reset the
	// instance would show in the comparison.
	ASSERT_EQ (instance->automation ().surfaceSet ("1: Nonlinearity", 0.6), AAX_SUCCESS);
	std::vector<char> before;
	ASSERT_EQ (instance->saveChunk (kAll, before), AAX_SUCCESS);
	std::vector<char> otherState;
	{
		auto other = aaxtest::newInstance ();
		ASSERT_TRUE (other);
		other->automation ().surfaceSet ("2: Zoom", 0.1);
		other->saveChunk (kAll, otherState);
	}
	// Lengths of 0 and 11 bytes are answered AAX_ERROR_NOT_INITIALIZED, while 40 bytes or half the
	// chunk are answered AAX_ERROR_INCORRECT_CHUNK_SIZE; a 1841-byte chunk would be cut to 920.
	const struct { const char* name; std::vector<char> bytes; AAX_Result result; } cases[] = {
		{"empty", {}, AAX_ERROR_NOT_INITIALIZED},
		{"11 bytes", std::vector<char> (otherState.begin (), otherState.begin () + 11), AAX_ERROR_NOT_INITIALIZED},
		{"the prefix and a cut header", std::vector<char> (otherState.begin (), otherState.begin () + 40), AAX_ERROR_INCORRECT_CHUNK_SIZE},
		{"the first half", std::vector<char> (otherState.begin (), otherState.begin () + otherState.size () / 2), AAX_ERROR_INCORRECT_CHUNK_SIZE},
	};
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.name);
		EXPECT_EQ (instance->loadChunk (kAll, c.bytes), c.result);
		std::vector<char> after;
		ASSERT_EQ (instance->saveChunk (kAll, after), AAX_SUCCESS);
		// Every refused load leaves the whole state byte for byte as it was, so nothing is applied
		// in part.
		EXPECT_EQ (after, before);
	}
	// The controls state must have exactly its own size.
	std::vector<char> controls;
	ASSERT_EQ (instance->saveChunk (kControls, controls), AAX_SUCCESS);
	// One byte short is already refused for the controls chunk.
	controls.pop_back ();
	EXPECT_EQ (instance->loadChunk (kControls, controls), AAX_ERROR_INCORRECT_CHUNK_SIZE);
}

// The product's chunk followed by the trailer, as the host stores it.
std::vector<char> withTrailer (std::vector<char> product)
{
	const char trailer[] = {0, 0, 0x30, 0, 0, 0, 0x30, 0};
	product.insert (product.end (), trailer, trailer + 8);
	return product;
}

void setDouble (std::vector<char>& bytes, size_t at, double value)
{
	// Precondition: at plus 8 must lie within bytes, since memcpy checks no bounds.
	std::memcpy (bytes.data () + at, &value, 8);   // little-endian, as the chunk stores it
}

// A state chunk of another size restores what it holds: the setups from a whole image, parameter
// 0 from the double block only right behind it, else 1.0; 12 bytes pass 4 on and are answered 0.
TEST (AAXChunks, StateChunksOfOtherSizesRestoreWhatTheyHold)
{
	// Builds a product chunk from a saved 'All ' chunk with the trailer stripped (1841 minus 8
	// gives 1833); any failure or any other size yields an empty vector, which the size assertion
	// below then catches.
	const auto productChunkWith = [] (double zoom) {
		auto maker = aaxtest::newInstance ();
		std::vector<char> saved;
		if (!maker || maker->automation ().surfaceSet ("2: Zoom", zoom) != AAX_SUCCESS || maker->saveChunk (kAll, saved) != AAX_SUCCESS ||
		    saved.size () != 1841u)
			return std::vector<char> ();
		saved.resize (saved.size () - 8);
		setDouble (saved, 1321, 0.0);   // parameter 0 off, so that every rule for it shows
		return saved;
	};
	// The source carries zoom 0.125 and the baseline 0.875, so the zoom read back shows whether a
	// case took the setups.
	const std::vector<char> source = productChunkWith (0.125);
	const std::vector<char> baseline = withTrailer (productChunkWith (0.875));
	ASSERT_EQ (source.size (), 1833u);
	std::vector<ChunkOfOtherSize> cases = chunksOfOtherSizes (source);
	for (ChunkOfOtherSize& c : cases)
		c.bytes = withTrailer (c.bytes);
	cases.push_back ({"12 bytes", std::vector<char> (source.begin (), source.begin () + 12), true, false, 1.0});
	for (const auto& c : cases)
	{
		SCOPED_TRACE (c.name);
		auto instance = aaxtest::newInstance ();
		ASSERT_TRUE (instance);
		// Every case starts from the same loaded baseline on a fresh instance, so no earlier case
		// leaks into the next.
		ASSERT_EQ (instance->loadChunk (kAll, baseline), AAX_SUCCESS);
		std::vector<char> before;
		ASSERT_EQ (instance->saveChunk (kAll, before), AAX_SUCCESS);
		EXPECT_EQ (instance->loadChunk (kAll, c.bytes), c.accepted ? AAX_SUCCESS : AAX_ERROR_INCORRECT_CHUNK_SIZE);
		// Starts at -1 so a value that is never written fails the comparisons.
		double zoom = -1, parameterZero = -1;
		ASSERT_EQ (instance->parameters ()->GetParameterNormalizedValue ("2: Zoom", &zoom), AAX_SUCCESS);
		ASSERT_EQ (instance->parameters ()->GetParameterNormalizedValue (aaxtest::parameterID (*instance, 0).c_str (), &parameterZero),
		           AAX_SUCCESS);
		EXPECT_EQ (zoom, c.takesSetups ? 0.125 : 0.875);
		EXPECT_EQ (parameterZero, c.parameterZero);
		if (!c.accepted)
		{
			std::vector<char> after;
			ASSERT_EQ (instance->saveChunk (kAll, after), AAX_SUCCESS);
			// A refused chunk must leave the whole saved state unchanged, not only the two
			// parameters read above.
			EXPECT_EQ (after, before);
		}
	}
}

} // namespace
