// Lookup in the generated image table.
#include "resources/findEmbeddedImage.h"

#include "resources/ZEMEmbeddedImageTable.h"

// Binary search that needs the table sorted by ascending id, which the generator gives by writing
// it from a std::map; a count of 0 leaves high at -1 and skips the loop.
const unsigned char* findEmbeddedImage(int32_t imageId, uint32_t* byteCount)
{
  int low = 0;
  int high = embeddedImageCount - 1;
  while (low <= high)
  {
    const int mid = low + (high - low) / 2;
    const ZEMEmbeddedImage& image = embeddedImageTable[mid];
    if (image.id == imageId)
    {
      if (byteCount)
        *byteCount = image.byteCount;
      return image.bytes;
    }
    if (image.id < imageId)
      low = mid + 1;
    else
      high = mid - 1;
  }
  // An unknown id also sets *byteCount to 0.
  if (byteCount)
    *byteCount = 0;
  return nullptr;
}
