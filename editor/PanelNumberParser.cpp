// The panel's strict number parser.
#include "editor/PanelNumberParser.h"

#include <cmath>
#include <cstring>

namespace
{

// The spellings of zero that become "0" before parsing.
const char* const kZeroSpellings[] = {"0",  "0.",  "0.0",  "00",    "0.00", "00.00", ".0",  ".00", "00.",
                                      "-0", "-0.", "-0.0", "-00", "-00.00", "-.0",   "-.00", "-00."};

bool spellsZero(const char* text)
{
  for (const char* zero : kZeroSpellings)
  {
    if (std::strcmp(text, zero) == 0)
      return true;
  }
  return false;
}

}  // namespace

bool parsePanelNumber(char* text, double& out)
{
  if (!text)
    return false;
  if (spellsZero(text))
  {
    text[0] = '0';
    text[1] = '\0';
  }

  const char* p = text;
  bool negative = false;
  if (*p == '-')
  {
    negative = true;
    ++p;
    if (*p == '\0')
      return false;
  }

  // Accumulated as a double: a long run of digits grows towards infinity instead of
  // overflowing an integer, and the result is refused below when it gets there.
  double number = 0.0;
  bool seenPoint = false;
  int decimals = 0;
  for (; *p != '\0'; ++p)
  {
    if (*p == '.')
    {
      if (seenPoint || p[1] == '\0')
        return false;
      seenPoint = true;
      continue;
    }
    if (*p < '0' || *p > '9')
      return false;
    number = number * 10.0 + (*p - '0');
    if (seenPoint)
      ++decimals;
  }
  if (!std::isfinite(number))
    return false;
  for (int i = 0; i < decimals; ++i)
    number /= 10.0;
  out = negative ? -number : number;
  return true;
}
