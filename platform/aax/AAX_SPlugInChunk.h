// A saved-state chunk as host and plug-in exchange it: a header and fSize bytes of data.
// On GetChunk the host allocates the header and the size that GetChunkSize gave, and sets fSize
// to that size; the plug-in writes at most fSize bytes and sets fSize to what it wrote. On
// SetChunk, fSize is the number of data bytes the host holds.
#pragma once

#include "platform/aax/AAX.h"

struct AAX_SPlugInChunkHeader
{
	int32_t fSize;
	int32_t fVersion;
	AAX_CTypeID fManufacturerID;
	AAX_CTypeID fProductID;
	AAX_CTypeID fPlugInID;
	AAX_CTypeID fChunkID;
	unsigned char fName[32];   // not necessarily terminated
};

struct AAX_SPlugInChunk : AAX_SPlugInChunkHeader
{
	char fData[1];   // fSize bytes in the host's allocation
};

// Bytes a host allocates for a chunk of dataSize bytes.
constexpr uint32_t AAX_ChunkAllocationSize (uint32_t dataSize)
{
	return static_cast<uint32_t> (sizeof (AAX_SPlugInChunkHeader)) + (dataSize > 0 ? dataSize : 1);
}
