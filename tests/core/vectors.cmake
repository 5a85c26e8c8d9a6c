# Byte layouts that the Linux and the Windows build share: the vectors checked in under
# tests/vectors are compiled into the test (read again whenever one changes), which compares them
# with what this build writes and reads them back.
set(ZEM_BYTE_LAYOUT_VECTORS preset-image.zem clipboard-memoa.bin state-chunk.bin)
set(zem_vector_table "")
foreach(name ${ZEM_BYTE_LAYOUT_VECTORS})
  set(file ${CMAKE_CURRENT_LIST_DIR}/../vectors/${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  set(hex "")
  if(EXISTS ${file})
    file(READ ${file} hex HEX)
  endif()
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "${name}" id)
  string(APPEND zem_vector_table "const uint8_t ${id}[] = {${bytes}0};\n")
  list(APPEND zem_vector_entries "{\"${name}\", ${id}, ${size}},")
endforeach()
string(REPLACE ";" "\n    " zem_vector_entries "${zem_vector_entries}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/ByteLayoutVectorData.cpp CONTENT [[
// Generated from tests/vectors when the build is configured: the checked-in byte-layout vectors.
#include "tests/core/ByteLayoutVectorData.h"

#include <cstring>

namespace {
@zem_vector_table@
const CheckedInVector vectors[] = {
    @zem_vector_entries@
};
}  // namespace

const CheckedInVector* findCheckedInVector(const char* name) {
  for (const CheckedInVector& vector : vectors) {
    if (std::strcmp(vector.name, name) == 0) return &vector;
  }
  return nullptr;
}
]] @ONLY)

zem_add_gtest(core_byte_layout_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ByteLayoutVectorsTest.cpp ${CMAKE_CURRENT_BINARY_DIR}/ByteLayoutVectorData.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PresetTestProfile.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/TemporaryFolder.cpp
          ${CMAKE_CURRENT_LIST_DIR}/../platform/win32/TemporaryRegistryRoot.cpp
  LIBS zem_core)
