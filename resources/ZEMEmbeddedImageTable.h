// The table of embedded PNG images, sorted by id; generated at build time from resources/images.
#pragma once

#include <cstdint>

struct ZEMEmbeddedImage
{
  int32_t id;
  const unsigned char* bytes;
  uint32_t byteCount;
};

extern const ZEMEmbeddedImage embeddedImageTable[];
extern const int embeddedImageCount;
