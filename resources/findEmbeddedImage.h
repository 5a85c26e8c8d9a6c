// Looks up the PNG bytes of an embedded image by its id. All images are stored at two pixels a
// point (the panel background 12100 is 810 x 1120 pixels for 405 x 560 points).
#pragma once

#include <cstdint>

// The image's bytes, and their number in *byteCount (when not null); null and 0 for an id
// without image.
const unsigned char* findEmbeddedImage(int32_t imageId, uint32_t* byteCount);
