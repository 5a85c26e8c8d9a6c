// The embedded image table: every listed id with its pixel size, and nothing for the others.
#include <gtest/gtest.h>

#include <vector>

#include "resources/findEmbeddedImage.h"

namespace
{
struct PixelSize { uint32_t width; uint32_t height; };

// Width and height from a PNG's header (big-endian words after the IHDR tag).
PixelSize pngSize(const unsigned char* bytes)
{
  // Reads four bytes as a big-endian unsigned word starting at the given offset.
  auto word = [&](int at) {
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           uint32_t(bytes[at + 3]);
  };
  // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte tag.
  // That puts width at byte 16 and height at byte 20.
  return {word(16), word(20)};
}

struct Expected { int id; uint32_t width; uint32_t height; };

std::vector<Expected> listedImages()
{
  std::vector<Expected> list = {{12100, 810, 1120}, {12110, 270, 1300}, {12120, 270, 1300},
                                {12310, 34, 2600},  {12320, 34, 2600},  {19916, 52, 38}};
  for (int id = 90001; id <= 90046; ++id)
    list.push_back({id, 240, 240});
  for (int id = 90060; id <= 90065; ++id)
    list.push_back({id, 240, 240});
  list.push_back({90067, 240, 240});
  list.push_back({90068, 240, 240});
  return list;
}
}  // namespace

TEST(EmbeddedImages, EveryListedIdHasAPngOfItsSize)
{
  const std::vector<Expected> list = listedImages();
  ASSERT_EQ(list.size(), 60u);
  for (const Expected& e : list)
  {
    uint32_t count = 0;
    const unsigned char* bytes = findEmbeddedImage(e.id, &count);
    ASSERT_NE(bytes, nullptr) << e.id;
    // More than 24 bytes guarantees that bytes 16..23, which pngSize reads, exist.
    ASSERT_GT(count, 24u);
    // The second byte of every PNG signature is 'P'.
    EXPECT_EQ(bytes[1], 'P');
    const PixelSize size = pngSize(bytes);
    EXPECT_EQ(size.width, e.width) << e.id;
    EXPECT_EQ(size.height, e.height) << e.id;
  }
}

TEST(EmbeddedImages, IdsWithoutImageGiveNothing)
{
  // Ids just past each listed range (90047, 90059, 90066, 90069) and unlisted ids such as 12200,
  // 19003, 0, -1 and 1000000 must all give nothing.
  for (int id : {12200, 19003, 90047, 90059, 90066, 90069, 0, -1, 1000000})
  {
    // Preset to 77 to prove a miss resets the count to 0.
    uint32_t count = 77;
    EXPECT_EQ(findEmbeddedImage(id, &count), nullptr) << id;
    EXPECT_EQ(count, 0u) << id;
  }
  // A null count pointer must be accepted on a miss.
  EXPECT_EQ(findEmbeddedImage(12200, nullptr), nullptr);
}
