// UTF-8 <-> UTF-16 conversion: code points of every length, malformed input, the 512 bound.
#include "platform/win32/ZEMTextConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace ZEMPlatform;

namespace {

// One UTF-8 text and the UTF-16 text it must convert to.
struct Case {
  const char* utf8;
  std::u16string utf16;
};

TEST(TextConversion, ConvertsEveryEncodedLengthBothWays) {
  // One-, two-, three- and four-byte sequences; the four-byte one becomes a surrogate pair of two
  // UTF-16 units.
  const Case cases[] = {
      {"plain", u"plain"},
      {"caf\xC3\xA9", u"caf\u00E9"},
      {"\xE2\x82\xAC 5", u"\u20AC 5"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"", u""},
  };
  for (const Case& c : cases) {
    char16_t wide[600];
    ASSERT_TRUE(utf8ToUtf16(c.utf8, wide, 600)) << c.utf8;
    EXPECT_EQ(std::u16string(wide), c.utf16) << c.utf8;
    char back[600];
    // Converting back must give the original bytes exactly.
    ASSERT_TRUE(utf16ToUtf8(wide, back, sizeof back));
    EXPECT_STREQ(back, c.utf8);
  }
}

TEST(TextConversion, MalformedInputBecomesReplacementCharacters) {
  // Each malformed sequence becomes a single U+FFFD. The first literal is split so that the \xFF
  // escape does not take in the following b.
  const Case cases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC0\xAF", u"\uFFFD"},            // overlong encoding of '/'
      {"\xED\xA0\x80", u"\uFFFD"},        // an encoded surrogate
      {"x\xE2\x82", u"x\uFFFD"},          // cut off by the end of the text
  };
  for (const Case& c : cases) {
    char16_t wide[16];
    ASSERT_TRUE(utf8ToUtf16(c.utf8, wide, 16));
    EXPECT_EQ(std::u16string(wide), c.utf16);
  }
  // A lone high surrogate becomes the three-byte UTF-8 form of U+FFFD.
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  char narrow[16];
  ASSERT_TRUE(utf16ToUtf8(lone, narrow, sizeof narrow));
  EXPECT_STREQ(narrow, "a\xEF\xBF\xBD" "b");
}

TEST(TextConversion, OutputIsBoundedTo512CharactersAndTheBuffer) {
  const std::string fits(512, 'a');
  const std::string tooLong(513, 'a');
  char16_t wide[1024];
  EXPECT_TRUE(utf8ToUtf16(fits.c_str(), wide, 1024));
  EXPECT_EQ(std::u16string(wide).size(), 512u);
  EXPECT_FALSE(utf8ToUtf16(tooLong.c_str(), wide, 1024));
  // The too-long input fails but still leaves its first 512 characters, terminated.
  EXPECT_EQ(std::u16string(wide).size(), 512u);

  char16_t small[4];
  // Capacity 4 holds three units and the terminator, so "abcd" fails with "abc".
  EXPECT_FALSE(utf8ToUtf16("abcd", small, 4));
  EXPECT_EQ(std::u16string(small), u"abc");
  // A surrogate pair is never split by the bound.
  EXPECT_FALSE(utf8ToUtf16("ab\xF0\x9F\x98\x80", small, 4));
  // The pair would take places 2 and 3 and leave no room for the terminator, so the output stops
  // at "ab".
  EXPECT_EQ(std::u16string(small), u"ab");

  char narrow[4];
  // "a" plus the euro sign's three bytes need 5 bytes with the NUL, so only "a" fits in 4.
  EXPECT_FALSE(utf16ToUtf8(u"a\u20AC", narrow, sizeof narrow));
  EXPECT_STREQ(narrow, "a");
  // A null output buffer fails.
  EXPECT_FALSE(utf8ToUtf16("x", nullptr, 4));
}

}  // namespace
