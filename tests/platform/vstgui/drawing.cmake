# The kit's drawing tests: value types, and pixel probes on offscreen cairo renders.
set(kit_drawing_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(group geometry shapes text bitmap path refcount)
  zem_add_gtest(kit_drawing_${group}_test
    SOURCES ${kit_drawing_dir}/drawing_${group}_test.cpp ${kit_drawing_dir}/kit_lsan_suppressions.cpp
    LIBS zem_vstgui)
endforeach()
