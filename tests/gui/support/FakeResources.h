// Resources without a kit: a font that counts its references and a bitmap whose pixels live
// in memory (two pixels a point, as the embedded images), with a pixel cursor that steps like
// the kit-backed one. For control tests that need fonts or bitmaps but no drawing surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/interfaces/ColourRecord.h"
#include "gui/interfaces/ZEMBitmap.h"
#include "gui/interfaces/ZEMBitmapPixelAcces.h"
#include "gui/interfaces/ZEMFont.h"

namespace zemtest
{

// Counts references and never deletes itself: the test owns it and reads the count.
class FakeFont : public ZEMFont
{
public:
  FakeFont(const char* fontName, double fontSize) : name(fontName ? fontName : ""), size(fontSize), hasName(fontName) {}
  void remember() override { ++count; }
  void forget() override { --count; }
  const char* getName() override { return hasName ? name.c_str() : nullptr; }
  double getSize() override { return size; }

  int count = 1;
  std::string name;
  double size;
  bool hasName;
};

// Pixels in memory, RGBA, pixelWidth x pixelHeight. Counts references, never deletes itself.
class MemoryBitmap : public ZEMBitmap
{
public:
  MemoryBitmap(uint32_t pixelWidth, uint32_t pixelHeight);

  void remember() override { ++count; }
  void forget() override { --count; }
  double getWidth() override { return width * 0.5; }
  double getHeight() override { return height * 0.5; }
  ZEMBitmapPixelAcces* createPixelAccess(bool alphaPremultiplied) override;
  // Counted apart; its cursor ignores setColor and offers its memory read-only.
  ZEMBitmapPixelAcces* createReadOnlyPixelAccess(bool alphaPremultiplied) override;

  ColourRecord pixel(uint32_t x, uint32_t y) const;
  void setPixel(uint32_t x, uint32_t y, const ColourRecord& c);
  void fill(const ColourRecord& c);

  uint32_t width;
  uint32_t height;
  std::vector<uint8_t> data;  // 4 bytes a pixel, rows of width pixels
  int count = 1;
  int accessesMade = 0;
  int readOnlyAccessesMade = 0;
  bool refuseAccess = false;  // createPixelAccess answers null
  // Cursors offer the pixels as memory in this byte order (RGBA data is then read as if it
  // were in that order); off, they answer no memory.
  bool offerMemory = false;
  ZEMPixelByteOrder memoryOrder = kPixelOrderRGBA;
};

}  // namespace zemtest
