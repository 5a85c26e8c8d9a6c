# Tests of the audio core: engine, biquad designer, parameter model, processor.
add_library(zem_core_test_support STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ReferenceScope.cpp)
target_link_libraries(zem_core_test_support PUBLIC zem_core)

zem_add_gtest(engine_matches_reference_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_matches_reference_test.cpp
  LIBS zem_core_test_support zem_core)
