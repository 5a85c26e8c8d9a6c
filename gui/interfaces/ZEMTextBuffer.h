// Bounded copy into the fixed-size text buffers of the controls: a null text counts as empty,
// and the copy always ends with a terminator inside the buffer.
#pragma once

#include <cstddef>
#include <cstring>

inline void copyTextBounded(char* buffer, size_t bufferSize, const char* text)
{
  if (!buffer || bufferSize == 0)
    return;
  if (!text)
  {
    buffer[0] = '\0';
    return;
  }
  size_t n = std::strlen(text);
  if (n > bufferSize - 1)
    n = bufferSize - 1;
  std::memmove(buffer, text, n);
  buffer[n] = '\0';
}
