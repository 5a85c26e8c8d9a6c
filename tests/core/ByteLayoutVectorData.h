// The byte-layout vectors checked in under tests/vectors, as compiled into the test.
#pragma once

#include <cstddef>
#include <cstdint>

struct CheckedInVector {
  const char* name;   // file name under tests/vectors
  const uint8_t* bytes;
  size_t size;        // 0 when the file is missing
};

// The vector of that file name, or null when it is not one of the known vectors.
const CheckedInVector* findCheckedInVector(const char* name);
