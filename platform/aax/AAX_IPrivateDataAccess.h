// Direct access to an instance's private data blocks from the main thread, offered by the host
// during a direct-data object's timer wake-up. A read or write outside the block is refused.
#pragma once

#include "platform/aax/AAX.h"

class AAX_IPrivateDataAccess
{
public:
	virtual ~AAX_IPrivateDataAccess () = default;
	virtual AAX_Result ReadPortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize,
	                                   void* outBuffer) = 0;
	virtual AAX_Result WritePortDirect (AAX_CFieldIndex inFieldIndex, uint32_t inOffset, uint32_t inSize,
	                                    const void* inBuffer) = 0;
};
